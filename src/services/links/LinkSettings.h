#pragma once

#include <string>

namespace pelmora
{

/// The addresses outside the game, from Configs/links.json.
struct LinkSettings
{
    /// A page id follows either prefix.
    struct Network
    {
        std::string AppPrefix;
        std::string WebPrefix;
    };

    static LinkSettings Load();

    std::string ProductName;
    std::string SupportAddress;
    Network Social;
    Network Photo;
};

} // namespace pelmora
