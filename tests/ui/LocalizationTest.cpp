/*
 * Checks which language is chosen for a device setting and where a word comes from when its table
 * can't supply it. Tables are written as files into the data folder first, and StartUi is then
 * pointed at that folder and waits until the localization is ready.
 */
#include "UiTest.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/io/Files.h"
#include "ui/localization/LocalizationText.h"

namespace pelmora::test
{

namespace
{

struct LocalizationTest : UiTest
{
    void WriteTable(const std::string& code, std::string_view text)
    {
        Files::WriteNow(DataDir() / ("lockit_" + code + ".json"), ToBytes(text));
    }

    // The language must be set before StartUi, which reads the device as it is at that moment.
    void StartIn(const std::string& language)
    {
        Restart();
        Device().language = language;
        StartUi(DataDir());
    }
};

TEST_F(LocalizationTest, TheDeviceChoosesTheLanguageAndBadTablesFallBackOnEnglish)
{
    // Each word is its table's own code, so a translation tells which table it came from.
    for (const std::string code : {"en", "ru", "hi", "sw"})
        WriteTable(code, R"({"translation": {"word": ")" + code + R"("}})");
    // The German table is cut short, the French word is empty, and Japanese gets no table at all;
    // all three must show the English word.
    WriteTable("de", R"({"translation": {"word": )");
    WriteTable("fr", R"({"translation": {"word": ""}})");

    const struct
    {
        const char *device, *language, *word;
    } cases[]{{"uk", "ru", "ru"}, {"be", "ru", "ru"}, {"hi", "hi", "hi"}, {"pl", "en", "en"},
              {"sw", "sw", "en"}, {"de", "de", "en"}, {"fr", "fr", "en"}, {"ja", "ja", "en"}};
    for (const auto& [device, language, word] : cases)
    {
        StartIn(device);
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), language) << device;
        EXPECT_EQ(LocalizationManager::TranslateKey("word"), word) << device;
    }
    EXPECT_EQ(LocalizationManager::TranslateKey("absent"), "absent");
    EXPECT_EQ(LocalizationManager::TranslateKey("absent", true), "");
}

TEST_F(LocalizationTest, LabelsFollowTheTablesEvenWhileHidden)
{
    WriteTable("en", R"({"translation": {"count": "{0} hints"}})");
    WriteTable("tr", R"({"translation": {"count": "{0} ipucu"}})");
    Device().language = "tr";
    Label& label = Root().AddChild("Hidden").SetActive(false).Add<Label>();
    LocalizationText::Add(label, {.key = "count", .postfix = "!", .formats = {"3"}, .Upcase = true});

    StartUi(DataDir());
    // "{0} ipucu" takes the 3, is put in capitals with a plain I, and then gets the postfix.
    EXPECT_EQ(label.Text(), "3 IPUCU!");
    LocalizationManager::NextLanguage();
    EXPECT_EQ(label.Text(), "3 HINTS!");
}

TEST_F(LocalizationTest, ARecordsOwnTableFallsBackOnEnglishAndThenOnTheDefault)
{
    StartIn("de");
    // Here "b" is empty in German and falls to English, "c" is empty in English too, and "d" is in
    // neither.
    const LocalizationTable table{{"de", {{"a", "Hund"}, {"b", ""}}}, {"en", {{"a", "dog"}, {"b", "cat"}, {"c", ""}}}};
    for (const auto& [key, text] : {std::pair{"a", "Hund"}, {"b", "cat"}, {"c", "?"}, {"d", "?"}})
        EXPECT_EQ(LocalizationManager::TranslateKey(table, key, "?"), text);
}

} // namespace

} // namespace pelmora::test
