#pragma once

#include <string_view>

namespace pelmora
{

/// The system language as a phone reports it. It has no value for Hindi, which comes as `Unknown`.
enum class PlatformLanguage
{
    English,
    Russian,
    Belarusian,
    Ukrainian,
    French,
    Turkish,
    German,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Spanish,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    /// One that the platform knows and the game does not speak.
    Other,
    Unknown
};

/// What the platform reports for a two-letter language code.
PlatformLanguage ToPlatformLanguage(std::string_view code);

} // namespace pelmora
