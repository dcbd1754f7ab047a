#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelmora::platform
{

/// What the desktop's web view makes of an HTML page: its headings, paragraphs and links, in reading order.
struct WebPage
{
    static constexpr std::size_t MaxBlocks = 300;
    static constexpr std::size_t MaxBlockLength = 4000;

    struct Block
    {
        bool operator==(const Block&) const = default;

        std::string text;
        /// Empty unless it is a link.
        std::string href;
        bool isHeading = false;
    };

    /// Takes any text, however broken. Scripts, styles and comments are left out, and so is what exceeds the limits.
    static WebPage Parse(std::string_view html);

    std::vector<Block> blocks;
};

} // namespace pelmora::platform
