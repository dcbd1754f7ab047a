/*
 * Pins the exact results of the small helpers for text, dates, files, sequences, colours, pictures
 * and logs. Most tests feed a helper ordinary input next to its edge cases and compare with
 * literal values. Where two helpers share a name but differ in behaviour, as with GetRandom, both
 * are tested side by side. The picture tests change a texture in place and read its pixels back.
 */
#include "foundation/dormant/BuildSettings.h"
#include "foundation/dormant/logging/DDebug.h"
#include "foundation/dormant/logging/EventLogger.h"
#include "foundation/dormant/textures/ColorHSV.h"
#include "foundation/dormant/textures/TextureExtensions.h"
#include "foundation/dormant/utilities/ArrayExtensions.h"
#include "foundation/dormant/utilities/FileExtensions.h"
#include "foundation/dormant/utilities/JsonCatcher.h"
#include "foundation/dormant/utilities/MyLinq.h"
#include "foundation/dormant/utilities/ToolsExtensions.h"
#include "foundation/utilities/AdvancedMethods.h"
#include "foundation/utilities/CurrencyExtensions.h"
#include "foundation/utilities/DateTimeExtensions.h"
#include "foundation/utilities/StringExtensions.h"
#include "support/EngineTest.h"

#include <set>

namespace pelmora::test
{

using testing::ElementsAre;
using testing::Pair;
using Utilities = EngineTest;

namespace
{

// The gap in the values keeps an enumerator's number apart from its position: 5 is Pear, though
// Pear comes second.
enum class Fruit
{
    Apple,
    Pear = 5
};

// The argument is not read; its type alone selects the table for this enum.
std::map<std::string, Fruit> EnumNames(Fruit)
{
    return {{"Apple", Fruit::Apple}, {"Pear", Fruit::Pear}};
}

} // namespace

TEST_F(Utilities, AmountsFollowTheirNumericFormat)
{
    // A comma just before the decimal point divides by a thousand, and two divide by a million. So
    // 1250 becomes 1.25 and, with one optional digit, rounds up to 1.3, while 1000 loses its
    // decimal altogether. Quoted or backslashed characters are copied as they are, and a minus
    // sign goes ahead of them. A format without digits comes back unchanged.
    const std::tuple<int, const char*, const char*> cases[] = {
        {1000, "0,.#K", "1K"},           {1250, "0,.#K", "1.3K"},         {1040, "0,.00 'k.'", "1.04 k."},
        {2'500'000, "0,,.#M", "2.5M"},   {1'234'567, "#,0", "1,234,567"}, {-7, "\\#000", "-#007"},
        {1500, "no_digits", "no_digits"}};
    for (const auto& [number, format, expected] : cases)
        EXPECT_EQ(CurrencyExtensions::FormatNumber(number, format), expected);

    // No table is loaded, so the key stands in for its format.
    EXPECT_EQ(CurrencyExtensions::ToCurrencyString(999, "+{0}"), "+999");
    // The change of format lies exactly at one million.
    EXPECT_EQ(CurrencyExtensions::ToCurrencyString(999'999), "currency_format_less");
    EXPECT_EQ(CurrencyExtensions::ToCurrencyString(1'000'000), "currency_format_more");
}

TEST_F(Utilities, AFolderIsMadeForAFileOrAsNamedAndNothingForAnEmptyPath)
{
    const struct
    {
        Files::Path path;
        bool getDirectoryName;
        // Empty where no folder is expected. A bare file name has no parent folder, so that case
        // merely has to pass without an error.
        Files::Path made;
    } cases[] = {
        {DataDir() / "Saves/Slot/record.sfs", true, DataDir() / "Saves/Slot"},
        {DataDir() / "Pages/Index", false, DataDir() / "Pages/Index"},
        {"record.sfs", true, {}},
        {{}, false, {}},
    };
    for (const auto& entry : cases)
    {
        FileExtensions::CreateDirectoryIfNull(entry.path, entry.getDirectoryName);
        if (!entry.made.empty())
        {
            EXPECT_TRUE(Files::FolderExists(entry.made)) << entry.path;
        }
    }
    EXPECT_FALSE(Files::Exists(DataDir() / "Saves/Slot/record.sfs"));
    EXPECT_FALSE(Files::FolderExists(DataDir() / "Saves/Slot/record.sfs"));

    // The packaging records start empty and at the first version, for both stores.
    EXPECT_TRUE(StreamingAssetsList{}.StreamingAssets.empty());
    for (const IPlatformBuildSettings& settings :
         std::initializer_list<IPlatformBuildSettings>{GPPlatformBuildSettings{}, IOSPlatformBuildSettings{}})
        EXPECT_EQ(std::pair(settings.BundleVersion, settings.BundleVersionCode), std::pair(std::string("1.0.0"), 1));
}

TEST_F(Utilities, TextsAreReadLeniently)
{
    using namespace StringExtensions;
    EXPECT_EQ(ToColor32("7269ff"), Color::Hex(0x7269FF));
    // In the short form each digit is doubled, so F008 stands for FF, 00, 00 and an alpha of 88.
    EXPECT_EQ(ToColor32("#F008"), Color::FromBytes(0xFF, 0, 0, 0x88));
    // Some of these have a plausible length: "-1234567" has eight characters, and "##123" leaves
    // four after its first mark. Length alone therefore cannot decide whether a colour is
    // readable.
    for (const char* unreadable : {"", "#", "12345", "red", "-1234567", "##123"})
        EXPECT_EQ(ToColor32(unreadable), Color::White()) << unreadable;

    EXPECT_EQ(ParseDayOfWeek(" FRIDAY "), DayOfWeek::Friday);
    EXPECT_THROW(ParseDayOfWeek("someday"), std::out_of_range);
    EXPECT_EQ(CutFloat("$ 4.50!"), 4.5f);
    // Entries that are not exactly two whole numbers are left out: 2-x has a letter and 3-4-5 has
    // three parts.
    EXPECT_THAT(ToIntDictionary("1-10, 2-x,3-4-5,6-60"), ElementsAre(Pair(1, 10), Pair(6, 60)));

    Fruit fruit{};
    EXPECT_TRUE(AdvancedMethods::TryConvert("5", fruit) && fruit == Fruit::Pear);
    // Names are matched with their case. The variable still holds Pear from the line above, so the
    // check also requires a failed conversion to overwrite it.
    EXPECT_FALSE(AdvancedMethods::TryConvert("pear", fruit) || fruit == Fruit::Pear);
    std::uint8_t byte = 1;
    EXPECT_FALSE(AdvancedMethods::TryConvert("256", byte));
}

TEST_F(Utilities, JsonIsEscapedAndItsErrorsAreCaught)
{
    EXPECT_EQ(StringExtensions::DictionaryToJsonString(nullptr), "{ }");
    EXPECT_EQ(StringExtensions::DictionaryToJsonString({{"a\"", "x\n"}, {"b", 2}, {"c", nullptr}}),
              R"({ "a\"": "x\n", "b": 2, "c": ""})");

    // Starts filled, to show that a failed read empties the target instead of leaving the old
    // content.
    std::vector<int> numbers{1};
    EXPECT_FALSE(JsonCatcher::Deserialize("[2,", numbers));
    EXPECT_TRUE(numbers.empty());
    // The byte FF never occurs in valid UTF-8, so the text cannot be written as JSON, and the
    // failure turns into an empty result.
    EXPECT_EQ(JsonCatcher::Serialize(std::string("\xFF")), "");
}

TEST_F(Utilities, DatesAreCountedOnTheirOwnClock)
{
    using namespace DateTimeExtensions;
    // One day is 86,400,000 milliseconds, and the added 1.9 is cut to 1. The local kind causes no
    // shift to UTC.
    EXPECT_EQ(Timestamp(DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Local).AddMilliseconds(1.9)), 86'400'001);
    EXPECT_EQ(TotalSecondsAbort(TotalSeconds(StartTime())), StartTime());
    EXPECT_TRUE(IsToday(StartTime().AddHours(11)));
    EXPECT_FALSE(IsToday(StartTime().AddYears(1)));
    // 15 March 2026 is a Sunday. Weeks begin on Monday, so it belongs to the 9th, and the hour is
    // kept.
    EXPECT_EQ(FirstDayOfWeek(DateTime(2026, 3, 15, 8)), DateTime(2026, 3, 9, 8));
    // 11, 12 and 13 take "th" despite their last digits. std::stoi stops at the suffix, so each
    // text supplies both the day and the expected result.
    for (const std::string ordinal : {"1st", "11th", "12th", "13th", "22nd", "23rd", "30th", "31st"})
        EXPECT_EQ(ToOrdinalNumber(DateTime(2026, 1, std::stoi(ordinal))), ordinal);
}

TEST_F(Utilities, SequencesStayInRange)
{
    const std::vector<int> none;
    EXPECT_THROW(IEnumerableExtensions::GetRandom(none), std::out_of_range);
    // The Tools version returns a default value for an empty sequence, where the other throws.
    EXPECT_EQ(Tools::Extensions::IEnumerableExtensions::GetRandom(none), 0);

    const std::vector numbers{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int> shuffled = IEnumerableExtensions::GetShuffled(numbers);
    EXPECT_NE(shuffled, numbers);
    EXPECT_EQ(MyLinq::MyOrderBy(shuffled), numbers);
    EXPECT_THAT(MyLinq::MyWhere(numbers, [](int number) { return number % 5 == 0; }), ElementsAre(0, 5));

    // Ten numbers fill a square of three by three, and the tenth is left out. With the last row
    // removed, two rows of three remain, so flattening must not assume a square.
    auto rows = ArrayExtensions::ConvertToSquareArray(numbers);
    rows.pop_back();
    EXPECT_THAT(ArrayExtensions::ConvertSquareArrayToOneDimensionArray(rows), ElementsAre(0, 1, 2, 3, 4, 5));

    const OrderedMap<std::string, int> table{{"z", 1}, {"a", 2}};
    // The table keeps the order of insertion, so "z" comes first and "a" has index 1.
    EXPECT_EQ(AdvancedMethods::IndexOf(table, "a"), 1);
    EXPECT_EQ(AdvancedMethods::ElementAt(table, 0).first, "z");
    EXPECT_THROW(AdvancedMethods::ElementAt(table, 2), std::out_of_range);
}

TEST_F(Utilities, ColoursSurviveHueSaturationAndValue)
{
    // Black and the grey have no hue. Their red, green and blue are equal, and a hue computed by
    // dividing by that zero difference would be NaN.
    for (const std::uint32_t rgb : {0x000000, 0x808080, 0xFFC700, 0x7EDC2C, 0x2FC07A, 0x2E9BF5, 0x7269FF, 0xFF5470})
    {
        const ColorHSV hsv(Color::Hex(rgb));
        const Color back = hsv.GetColor();
        EXPECT_FALSE(std::isnan(hsv.h));
        EXPECT_EQ(Color::ToByte(back.r) << 16 | Color::ToByte(back.g) << 8 | Color::ToByte(back.b),
                  static_cast<int>(rgb));
    }
}

TEST_F(Utilities, AReducedPictureStaysCloseToTheOriginal)
{
    Bitmap original(128, 128);
    // Red follows the column and green rises with the row, so all 16,384 pixels differ in colour
    // and the reduction has real work to do.
    for (int i = 0; i < 128 * 128; ++i)
        original.Pixels()[i] = {static_cast<std::uint8_t>(i % 128 * 2), static_cast<std::uint8_t>(i / 64), 40, 255};
    const Texture texture(original);
    Await(TextureExtensions::ReduceColorsAsync(texture, 32));

    const Bitmap reduced = texture.ReadPixels();
    std::set<std::tuple<int, int, int>> palette;
    int error = 0;
    for (int i = 0; i < 128 * 128; ++i)
    {
        const Rgba before = original.Pixels()[i], after = reduced.Pixels()[i];
        palette.emplace(after.r, after.g, after.b);
        error += std::abs(before.r - after.r) + std::abs(before.g - after.g) + std::abs(before.b - after.b);
    }
    EXPECT_LE(palette.size(), 32u);
    // The error adds up the three channels, so the limit is an average of 30 per pixel over red,
    // green and blue together.
    EXPECT_LT(error / (128 * 128), 30) << "an even grid of 32 colours is off by 23";
}

TEST_F(Utilities, PicturesTurnAndChangeContrast)
{
    Bitmap strip(2, 1);
    strip.At(1, 0).r = 9;
    const Texture texture(strip);
    // 100 degrees acts as one quarter turn, which makes the strip two pixels high. The flag
    // reverses the direction, so the second call restores the original.
    Tools::TextureExtensions::Rotate(texture, 100, false);
    EXPECT_EQ(texture.Height(), 2);
    EXPECT_EQ(texture.ReadPixels().At(0, 0).r, 9);
    Tools::TextureExtensions::Rotate(texture, 90, true);
    EXPECT_EQ(texture.ReadPixels(), strip);

    // Contrast drives 50 down to 0 and brightness lifts it to 10. The brighter grey has to stop at
    // 255, as a byte that wrapped round would turn dark.
    Bytes greys{50, 50, 50, 150, 150, 150};
    TextureExtensions::Contrast(greys, 768);
    TextureExtensions::Brightness(greys, 10);
    EXPECT_THAT(greys, ElementsAre(10, 10, 10, 255, 255, 255));
}

TEST_F(Utilities, DebugLogsSplitLongMessagesAndKeepTenEvents)
{
    std::vector<std::string> sent;
    const auto send = [&sent](const std::string& text) { sent.push_back(text); };
    // Two full pieces and a remainder make three messages, numbered in their prefix. A message
    // that fits in one carries no number.
    DDebug::SendLogWithSplitLongMessage(send, std::string(2 * DDebug::LOG_SIZE, 'x') + "end");
    DDebug::SendLogWithSplitLongMessage(send, "short");
    EXPECT_THAT(sent, ElementsAre(testing::_, testing::_, "[Quorvel]  3/3 end", "[Quorvel] short"));

    EXPECT_EQ(EventLogger::runtime().ReadLog(), "");
    EventLogger::runtime().SetLog("won");
    const auto lines = Text::Split(EventLogger::runtime().ReadLog(), '\n', Text::Empties::Drop);
    // The log reads as empty until the first event. After that the new event comes last, behind
    // nine filler lines.
    EXPECT_EQ(std::ranges::count(lines, "launch game"), 9);
    EXPECT_EQ(lines.back(), "won");
}

} // namespace pelmora::test
