/*
 * Looks a language code up in two tables, first the codes with a value of their own, then those
 * that share `Other`; what is in neither gives `Unknown`.
 */
#include "ui/localization/PlatformLanguage.h"

#include <algorithm>
#include <array>
#include <map>

namespace pelmora
{

PlatformLanguage ToPlatformLanguage(std::string_view code)
{
    using enum PlatformLanguage;
    static const std::map<std::string_view, PlatformLanguage> named{
        {"en", English},    {"ru", Russian}, {"be", Belarusian}, {"uk", Ukrainian}, {"fr", French},
        {"tr", Turkish},    {"de", German},  {"it", Italian},    {"ja", Japanese},  {"ko", Korean},
        {"pt", Portuguese}, {"es", Spanish}, {"zh", Chinese}};
    static constexpr std::array others{"af", "ar", "bg", "ca", "cs", "da", "el", "et", "eu", "fi",
                                       "fo", "he", "hu", "id", "is", "lt", "lv", "nb", "nl", "no",
                                       "pl", "ro", "sk", "sl", "sr", "sv", "th", "vi"};

    // Matching is exact: "uk" gives `Ukrainian`, "pl" gives `Other`, and "en-US" or "EN" gives
    // `Unknown`.
    if (const auto found = named.find(code); found != named.end())
        return found->second;
    return std::find(others.begin(), others.end(), code) != others.end() ? Other : Unknown;
}

} // namespace pelmora
