/*
 * Parses translation tables from JSON and looks texts up by language and key. A missing language,
 * a missing key and an empty text all give null, so a caller can try another language with one
 * check.
 */
#include "ui/localization/LocalizationContainer.h"

#include "engine/io/Json.h"

namespace pelmora
{

std::optional<LocalizationContainer::LangInfo> LocalizationContainer::LangInfo::Parse(std::string_view text)
{
    const std::optional<Json> document = json::Parse(text);
    OrderedMap<std::string, std::string> table;
    if (!document || !json::ReadMember(*document, "translation", table))
        return std::nullopt;
    return LangInfo{{table.begin(), table.end()}};
}

// The pointer leads into the stored table, so it must not be kept past a `SetLangInfo` for the
// same language.
const std::string* LocalizationContainer::GetTranslate(std::string_view lang, std::string_view key) const
{
    const LangInfo* info = GetLangInfo(lang);
    if (!info)
        return nullptr;
    const auto found = info->translates.find(key);
    return found == info->translates.end() || found->second.empty() ? nullptr : &found->second;
}

const LocalizationContainer::LangInfo* LocalizationContainer::GetLangInfo(std::string_view lang) const
{
    const auto found = _langs.find(lang);
    return found == _langs.end() ? nullptr : &found->second;
}

} // namespace pelmora
