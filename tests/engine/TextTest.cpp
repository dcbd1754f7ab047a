/*
 * Checks the text, key, JSON, ordered map and random number code with plain pairs of input and
 * expected output, without an engine running. Many cases pick input where a simpler implementation
 * would give a different answer, so the odd characters in the literals matter. The JSON tests rely
 * on members keeping the order of the text, because they compare written results and positions.
 * One test uses the worker pool, which the whole process shares, and so drains it before it ends.
 */
#include "engine/core/Text.h"
#include "engine/core/Random.h"
#include "engine/core/Threads.h"
#include "engine/io/Json.h"
#include "engine/io/SafeKey.h"

#include <gmock/gmock.h>

#include <future>

namespace pelmora::test
{
namespace
{

using namespace std::string_view_literals;
using testing::ElementsAre;

TEST(TextTest, DecodesByTheByteOrderMarkAndMendsBrokenText)
{
    // The same two characters in UTF-8, UTF-16 in both byte orders and UTF-32. The last mark
    // begins with the two bytes of the second, so the zeros after them have to be looked at as
    // well. The sv suffix keeps those zeros in the literal.
    for (const auto bytes : {"\xEF\xBB\xBFя😀"sv, "\xFF\xFE\x4F\x04\x3D\xD8\x00\xDE"sv,
                             "\xFE\xFF\x04\x4F\xD8\x3D\xDE\x00"sv, "\xFF\xFE\0\0\x4F\x04\0\0\0\xF6\x01\0"sv})
        EXPECT_EQ(Text::Decode(ToBytes(bytes)), "я😀");
    // D1 opens a two-byte character whose second byte is missing, which gives one replacement
    // character.
    EXPECT_EQ(Text::Decode(ToBytes("a\xD1")), "a\uFFFD");
    EXPECT_EQ(Text::ToUpper("étéя"), "ÉTÉЯ");
}

TEST(TextTest, RefusesWhatIsNotWhollyANumberOrBase64)
{
    EXPECT_EQ(Text::ParseInt(" +12\n"), 12);
    // The last text is one more than the largest 32-bit int.
    for (const char* text : {"", "1x", "1.5", "+-1", "2147483648"})
        EXPECT_FALSE(Text::ParseInt(text)) << text;
    EXPECT_FALSE(Text::ParseFloat("nan"));

    // Lengths 0 to 3 cover each amount of padding: "f" needs two signs, "fo" one and "foo" none.
    for (const char* text : {"", "f", "fo", "foo"})
        EXPECT_EQ(Text::FromBase64(Text::ToBase64(ToBytes(text))), ToBytes(text));
    for (const char* text : {"Zg=", "Z!==", "Zg==Zg=="})
        EXPECT_FALSE(Text::FromBase64(text)) << text;
}

TEST(TextTest, FillLeavesValuesAndUnknownPlacesAlone)
{
    // The "{0}" that comes in as a value is not filled again, while the one within doubled braces
    // is, giving "{a}". {2} has no value and stays, as does the lone brace.
    EXPECT_EQ(Text::Fill("{1} {{0}} {2} {", {"a", "{0}"}), "{0} {a} {2} {");
}

TEST(SafeKeyTest, AKeyCannotLeaveItsFolderOrChangeAnAddress)
{
    // These are string views so that the key with a zero byte is tested at its full length.
    for (const auto key : {""sv, "."sv, ".."sv, "../x"sv, "/etc"sv, "a\\b"sv, "a\0b"sv, "a\r\nb"sv})
        EXPECT_FALSE(SafeKey::FileName("{0}", key) || SafeKey::Address("{0}", key)) << key;
    EXPECT_FALSE(SafeKey::IsValid(std::string(300, 'a')));
    EXPECT_EQ(SafeKey::Address("levels/{0}", "é ?#%"), "levels/%C3%A9%20%3F%23%25");
    EXPECT_EQ(Text::PercentDecode("%C3%a9+%2"), "é+%2");
}

TEST(JsonTest, SkipsWhatItCannotReadAndKeepsTheOrder)
{
    // The lookups below ask for "count" where the text has "Count", and for an int where it has
    // the text "12".
    const Json document =
        *json::Parse(R"({"Count":"12", "huge":1e99, "list":[1,null,"x",3], "map":{"z":1,"a":[],"b":true}})");
    EXPECT_EQ(json::Get(document, "count", 0), 12);
    EXPECT_EQ(json::Get(document, "huge", 7), 7);
    EXPECT_EQ(json::Get(document["list"], "count", 7), 7);
    EXPECT_THAT(json::Get<std::vector<int>>(document, "list"), ElementsAre(1, 3));
    // The empty list cannot become a string and is dropped, but true can. "z" stays ahead of "b",
    // so the keys are not sorted.
    EXPECT_THAT((json::Get<OrderedMap<std::string, std::string>>(document, "map").Keys()), ElementsAre("z", "b"));
}

TEST(JsonTest, BoundsDepthButNotBracketsInText)
{
    const std::string open(100'000, '[');
    // The quote stands in a comment, so it must not make the brackets after it pass for text.
    EXPECT_FALSE(json::Parse("/* \" */" + open + std::string(open.size(), ']')));
    // The escaped quote does not end the string, so here the brackets are text and add no depth.
    EXPECT_TRUE(json::Parse("[\"\\\"" + open + "\"]"));
    EXPECT_FALSE(json::Parse("{\"a\":"));
}

TEST(JsonTest, APrefixKeepsTheFirstItemsAndReadsNoFurther)
{
    struct Case
    {
        std::string_view text;
        // Counts objects and lists, not scalars: with 1, the text [1,{"a":1},2,{"b":2}] is kept up
        // to the 2.
        std::size_t maxItems;
        // The kept part as it is written out again, or nothing where the text is refused.
        std::optional<std::string_view> kept;
        bool cut;
    };
    const Case cases[] = {
        {R"([{"a":1},[2],{"c":[3]}])", 2, R"([{"a":1},[2]])", true},
        {R"([{"a":1},[2],{"c":[3]}])", 3, R"([{"a":1},[2],{"c":[3]}])", false},
        // Scalars cost little, and are kept.
        {R"([1,{"a":1},2,{"b":2}])", 1, R"([1,{"a":1},2])", true},
        {R"({"x":{"a":1},"y":{"b":2}})", 1, R"({"x":{"a":1}})", true},
        // What lies beyond is not read, so it may be broken; what is kept may not.
        {R"([{"a":1},{"b":)", 1, R"([{"a":1}])", true},
        {R"([{"a":},{"b":2}])", 1, std::nullopt, false},
        {R"([{"a":1}])", 0, "[]", true},
    };
    for (const Case& c : cases)
    {
        const json::Prefix prefix = json::ParseFirst(c.text, c.maxItems);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(prefix.value ? std::optional(json::Write(*prefix.value)) : std::nullopt, c.kept);
        EXPECT_EQ(prefix.cut, c.cut);
    }
}

TEST(JsonTest, ALargeObjectKeepsItsOrderThroughLookupsErasuresAndCopies)
{
    std::string text = "{";
    for (int member = 999; member >= 0; --member)
        text += fmt::format(R"("k{}":{},)", member, member);
    // A repeated member takes the new value but keeps its first place: k999 is at 0, so k5 stays
    // at 994.
    text += R"("k5":"again"})";
    Json document = *json::Parse(text);

    ASSERT_EQ(document.size(), 1000u);
    EXPECT_EQ(document.begin().key(), "k999");
    EXPECT_EQ(document["k5"], "again");
    EXPECT_EQ(std::next(document.begin(), 994).key(), "k5");

    Json copy = document;
    document.erase("k500");
    document.erase(document.begin());
    // An erased key that returns goes to the end, and 1000 members less two plus one make 999.
    document["k500"] = "last";
    EXPECT_EQ(document.size(), 999u);
    EXPECT_EQ(document.begin().key(), "k998");
    EXPECT_EQ(document.items().begin().value(), 998);
    EXPECT_EQ(std::prev(document.end()).key(), "k500");
    for (const int member : {0, 1, 499, 501, 998})
        EXPECT_EQ(document.at(fmt::format("k{}", member)), member);
    EXPECT_FALSE(document.contains("k999"));
    EXPECT_EQ(copy.size(), 1000u);
    EXPECT_EQ(copy["k500"], 500);
    EXPECT_EQ(copy["k999"], 999);
}

TEST(JsonTest, AReadOnAWorkerEndsWhenTheQuitAbandonsIt)
{
    std::promise<void> started;
    std::promise<void> go;
    // Starts with a value, so that finding none later proves the worker's read was given up.
    std::optional<Json> read = Json();
    const std::string text = R"({"a":1})";
    Workers::Run([&, ready = go.get_future().share()] {
        started.set_value();
        ready.wait();
        read = json::Parse(text);
    });
    started.get_future().wait();

    // The job is still held at the second promise, so a wait of zero must report that it has not
    // ended. The read begins after this call.
    EXPECT_FALSE(Workers::Abandon(std::chrono::milliseconds(0)));
    go.set_value();
    Workers::Drain();
    EXPECT_FALSE(read);
    EXPECT_TRUE(json::Parse(text));

    // Once drained, the pool takes jobs whose reads succeed again.
    Workers::Run([&] { read = json::Parse(text); });
    Workers::Drain();
    EXPECT_TRUE(read);
}

TEST(OrderedMapTest, ACopyKeepsTheOrderAndStandsAlone)
{
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    auto copy = map;
    // Erasing "c" and adding it again moves it last, while "a" is changed in its place: a, b, c
    // hold 5, 3, 4.
    copy.erase("c");
    copy["c"] = 4;
    copy["a"] = 5;
    EXPECT_THAT(copy.Values(), ElementsAre(5, 3, 4));
    EXPECT_THAT(map.Values(), ElementsAre(1, 2, 3));
}

TEST(RandomTest, ASeedGivesThePublishedSequence)
{
    Random random(1234567);
    EXPECT_EQ(random.Next(), 6457827717110365317u);
    EXPECT_EQ(random.Next(), 3203168211198807973u);
}

} // namespace
} // namespace pelmora::test
