#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "ui/localization/LocalizationContainer.h"
#include "ui/localization/LocalizationManager.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace pelmora::test
{

namespace
{

using Table = std::map<std::string, std::string, std::less<>>;

Table ReadTable(std::string_view code)
{
    const auto text = Files::ReadText(Paths::Assets() / "Configs" / ("lockit_" + std::string(code) + ".json"));
    return LocalizationContainer::LangInfo::Parse(text.value()).value().translates;
}

/// Its "{0}" and its markup.
std::multiset<std::string> Placeholders(const std::string& text)
{
    static const std::regex placeholder(R"(\{\d+\}|<[^<>]+>)");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

/// Whether a string literal that comes right after this code, given without white space, is a translation key.
bool LeadsToKey(const std::string& code)
{
    static const std::regex leads(
        // The key is the first argument, or a member of a look.
        R"(((Translate|TranslateKey|\bTr|Rule::CreateP?|Words)\(|\.(title|text|caption)=|Rule\{\.key=)"
        // It follows a label or a parent.
        R"(|(LocalizationText::Set|SetWords|Page\w*|TopBar\w*)\([^,;]+,)"
        // It follows a node's name.
        R"(|(Primary|Secondary|Quiet|Action)\("[^"]*",|(Text|Pill|Chip)\([^,;]+,"[^"]*",)"
        R"(|EmptyState\([^,;]+(,"[^"]*"){2,3},|InfoWindow>\(\)->Initialize\(("\w*",){0,2}))"
        // It may be either branch of a condition.
        R"re(([^,;()"]+\?("\w+":)?)?$)re");
    return std::regex_search(code, leads);
}

std::set<std::string> KeysUsedIn(std::string source)
{
    constexpr size_t LongestLead = 120;
    std::erase_if(source, [](char c) { return c == '\n' || c == ' '; });

    std::set<std::string> keys;
    for (size_t open = source.find('"'); open != source.npos; open = source.find('"', open + 1))
    {
        const size_t close = source.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_", open + 1);
        if (close == source.npos || close == open + 1 || source[close] != '"' || source[close + 1] == '+')
            continue;
        const size_t start = open - std::min(open, LongestLead);
        if (LeadsToKey(source.substr(start, open - start)))
            keys.insert(source.substr(open + 1, close - open - 1));
    }
    return keys;
}

TEST(TranslationTables, AllHaveTheSameKeysAndPlaceholders)
{
    const Table english = ReadTable("en");
    for (const std::string_view code : LocalizationManager::AppLanguages)
    {
        Table table = ReadTable(code);
        for (const auto& [key, text] : english)
            EXPECT_TRUE(!table[key].empty() && Placeholders(table[key]) == Placeholders(text)) << code << ": " << key;
        for (const auto& [key, text] : table)
            EXPECT_TRUE(english.contains(key)) << "only in " << code << ": " << key;
    }
}

TEST(TranslationTables, HoldEveryKeyThatTheSourcesUse)
{
    const Table english = ReadTable("en");
    std::set<std::string> used;
    // In a build folder, the assets are a link into the source tree.
    const auto sources = std::filesystem::canonical(Paths::Assets()).parent_path() / "src";
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources))
    {
        if (file.path().extension() != ".cpp")
            continue;
        for (const std::string& key : KeysUsedIn(Files::ReadText(file).value()))
        {
            EXPECT_TRUE(english.contains(key)) << file.path().filename() << " uses " << key;
            used.insert(key);
        }
    }
    // One of each kind of use, so that a scan that has gone blind fails too.
    EXPECT_THAT(used, testing::IsSupersetOf({"restart_window_title", "restart_window_btn", "quit_window_timer_paused",
                                             "currency_format_less"}));
}

} // namespace

} // namespace pelmora::test
