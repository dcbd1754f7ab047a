#pragma once

#include <map>
#include <optional>
#include <string>

namespace pelmora
{

/// The translation tables that have been loaded.
class LocalizationContainer
{
public:
    struct LangInfo
    {
        /// Empty for a text that is not a table.
        static std::optional<LangInfo> Parse(std::string_view text);

        std::map<std::string, std::string, std::less<>> translates;
    };

    /// Null also for a translation that is empty.
    const std::string* GetTranslate(std::string_view lang, std::string_view key) const;

    void SetLangInfo(const std::string& lang, LangInfo info) { _langs[lang] = std::move(info); }
    const LangInfo* GetLangInfo(std::string_view lang) const;

private:
    std::map<std::string, LangInfo, std::less<>> _langs;
};

} // namespace pelmora
