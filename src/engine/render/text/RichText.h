#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelmora
{

/// A text in valid UTF-8, and the stretches of it that look different.
struct RichText
{
    enum class Tag
    {
        Bold,
        Italic,
        Underline,
        Color,
        Size,
        Link,
        Sprite
    };

    struct Span
    {
        Tag tag;
        std::string value;
        /// In bytes.
        size_t start = 0;
        size_t end = std::string::npos;
    };

    static RichText Plain(std::string_view text);
    /// What is not a known tag stays in the text. A tag that is never closed lasts to the end.
    static RichText Parse(std::string_view markup);

    /// Without the placeholders of sprites.
    std::string Readable() const;

    std::string text;
    /// Outer ones first.
    std::vector<Span> spans;
};

} // namespace pelmora
