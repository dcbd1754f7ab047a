/*
 * Checks the reader and writer of the .NET binary format with fixture files, hand-built streams
 * and round trips. The structs name their stored members in Describe, which ties each name in the
 * stream to a field. Stream adds the header and the closing byte around the given records, and
 * TextList uses it to lay out a list of strings whose size, capacity and items may contradict each
 * other. Valid input goes through Read, while input that must be refused goes through TryRead,
 * whose result is then empty.
 */
#include "engine/io/nrbf/Nrbf.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "support/TestFiles.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace pelmora::test
{
namespace
{

using testing::ElementsAre;

struct Spot
{
    static constexpr std::string_view ClassName = "Zone";
    void Describe(nrbf::Members& member)
    {
        member("_position", position);
        member("_radius", radius);
    }
    bool operator==(const Spot&) const = default;

    std::array<float, 2> position{};
    float radius = 0;
};

struct Puzzle
{
    static constexpr std::string_view ClassName = "Level";
    void Describe(nrbf::Members& member)
    {
        member("_imageBytes1", image);
        member("_zones", spots);
        member("<Key>k__BackingField", key);
    }

    Bytes image;
    std::vector<Spot> spots;
    std::string key;
};

struct Link
{
    static constexpr std::string_view ClassName = "Link";
    virtual ~Link() = default;
    virtual void Describe(nrbf::Members& member) { member("next", next); }

    std::shared_ptr<Link> next;
};

struct RichLink : Link
{
    static constexpr std::string_view ClassName = "RichLink";
    // The base has to describe its members too, or next would be lost for a RichLink.
    void Describe(nrbf::Members& member) override
    {
        Link::Describe(member);
        member("unlocked", unlocked);
        member("tags", tags);
        member("day", day);
        member("best", best);
    }

    OrderedMap<std::string, std::pair<std::string, DateTime>> unlocked;
    std::set<std::string> tags;
    DayOfWeek day = {};
    std::optional<std::int64_t> best;
};

// Ties the two types together before main runs; nothing refers to the object by name. The last
// test needs it to get a RichLink back through a Link pointer.
const nrbf::Subclass<Link, RichLink> storedAsLink;

/// A stream written out by hand, with object 1 as its root. A `char` is one byte, an `int` four.
template <class... Pieces>
Bytes Stream(Pieces... pieces)
{
    Bytes bytes;
    // A string gets a one-byte length in front, so "a" becomes 01 61; that form holds only below
    // 128 characters, since the format uses the top bit to continue a length. Anything else is
    // copied in the machine's own byte order, so the int 1 becomes 01 00 00 00 on a little-endian
    // one.
    const auto put = [&]<class T>(T piece) {
        if constexpr (std::is_pointer_v<T>)
        {
            bytes.push_back(std::strlen(piece));
            std::copy_n(piece, bytes.back(), std::back_inserter(bytes));
        }
        else
            std::ranges::copy(std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(piece), std::back_inserter(bytes));
    };
    std::apply([&](auto... all) { (put(all), ...); }, std::tuple('\0', 1, -1, 1, 0, pieces..., '\x0B'));
    return bytes;
}

// These are char, not int, because Stream writes a piece by its type and a record kind takes a
// single byte.
constexpr char SystemClass = 4, Class = 5, Text = 6, Reference = 9, Null = 10, Library = 12, ShortNulls = 13,
               Nulls = 14, Primitives = 15, Texts = 17;

template <class... Items>
Bytes TextList(const char* argument, int size, int capacity, Items... items)
{
    const std::string name = fmt::format("System.Collections.Generic.List`1[[{}, Any]]", argument);
    // The list is object 1. Its _items points ahead to object 2, the array of capacity strings
    // that follows, and _size tells how many of them count.
    return Stream(SystemClass, 1, name.c_str(), 2, "_items", "_size", '\6', '\0', '\x08', Reference, 2, size, Texts, 2,
                  capacity, items...);
}

TEST(NrbfTest, ReadsLevelsOfAnotherWriter)
{
    const auto flat = nrbf::Read<Puzzle>(ReadBytes(Fixture("flat.level")));
    EXPECT_EQ(flat.key, "flat");
    EXPECT_TRUE(AsText(flat.image).starts_with("\x89PNG"));
    EXPECT_THAT(flat.spots, ElementsAre(Spot{{-3, 2}, 0.6f}, Spot{{0, 0}, 0.61f}, Spot{{3, 2}, 0.8f}, Spot{{-3, -2}, 1},
                                        Spot{{3, -2}, 2}));
    EXPECT_EQ(nrbf::Read<Puzzle>(ReadBytes(Fixture("farm.level"))).spots.size(), 5u);
}

TEST(NrbfTest, ReadsSharedReferencesNullRunsAndOlderRecords)
{
    using List = std::vector<std::string>;
    // The records fill the capacity exactly: 1 reference, 2 nulls, 1 text and 1,999,999,996 nulls
    // make 2,000,000,000. Only the first five are asked for, and nulls among them read as empty
    // strings. The first item refers to object 3 before that text appears.
    EXPECT_THAT(nrbf::Read<List>(TextList("System.String", 5, 2'000'000'000, Reference, 3, ShortNulls, '\2', Text, 3,
                                          "a", Nulls, 1'999'999'996)),
                ElementsAre("a", "", "", "a", ""));

    // Only day is in the stream, so the other members may be absent. The enum comes as an object
    // of its own, whose value__ of 3 is Wednesday when Sunday is 0.
    const Bytes withEnumOnly = Stream(Library, 9, "Other", Class, 1, "RichLink", 1, "day", '\4', "Day", 9, 9, Class, -2,
                                      "Day", 1, "value__", '\0', '\x08', 9, 3);
    EXPECT_EQ(nrbf::Read<RichLink>(withEnumOnly).day, DayOfWeek::Wednesday);
}

TEST(NrbfTest, RefusesWhatItCannotHoldOrTrust)
{
    // Several lists have size 0, so the bad record lies where no element is taken from, and it
    // must be refused all the same.
    const std::pair<const char*, Bytes> lists[] = {
        {"foreign argument", TextList("Intruder", 0, 0)},
        {"size beyond items", TextList("System.String", 2, 1, Null)},
        {"negative size", TextList("System.String", -1, 1, Null)},
        {"dangling reference", TextList("System.String", 0, 1, Reference, 7)},
        {"reference far beyond the stream", TextList("System.String", 0, 1, Reference, 2'000'000'000)},
        {"two objects with one id", TextList("System.String", 1, 1, Text, 2, "a")},
        {"overlong null run", TextList("System.String", 0, 1, ShortNulls, '\2')},
        {"billions of nulls", TextList("System.String", 2'000'000'000, 2'000'000'000, Nulls, 2'000'000'000)},
        {"foreign stowaway", TextList("System.String", 0, 0, SystemClass, 3, "Intruder", 0)},
    };
    for (const auto& [what, bytes] : lists)
        EXPECT_FALSE(nrbf::TryRead<std::vector<std::string>>(bytes)) << what;

    EXPECT_FALSE(nrbf::TryRead<Bytes>(Stream(Primitives, 1, 2'000'000'000, '\2')));
    EXPECT_FALSE(nrbf::TryRead<Puzzle>(ReadBytes(Fixture("foreign-class.level"))));
    // Object 1 names itself as next. Shared pointers in a circle would keep each other alive for
    // good.
    EXPECT_FALSE(nrbf::TryRead<Link>(Stream(SystemClass, 1, "Link", 1, "next", '\2', Reference, 1))) << "a circle";
}

TEST(NrbfTest, RefusesEveryTruncationAndSurvivesDamage)
{
    const Bytes whole = ReadBytes(Fixture("flat.level"));
    for (std::size_t size = 0; size < whole.size(); ++size)
        ASSERT_FALSE(nrbf::TryRead<Puzzle>(ByteView(whole).first(size))) << size;

    const Bytes small = nrbf::Write(Puzzle{{1, 2}, {Spot(), Spot()}, "key"});
    Random random(1);
    for (int round = 0; round < 5000; ++round)
    {
        Bytes damaged = small;
        // One byte is replaced per round, and seven times in ten by a low number, the range of the
        // record kinds above. The result is not checked, since a stream with, say, another image
        // byte is still readable.
        random.Pick(damaged) = random.Range(0, random.Chance(0.7f) ? 18 : 256);
        EXPECT_NO_THROW(nrbf::TryRead<Puzzle>(damaged));
    }
}

TEST(NrbfTest, ReadsBackSubclassesSharingAndCollections)
{
    const auto rich = std::make_shared<RichLink>();
    rich->unlocked = {{"z", {"ad", DateTime(2026, 1, 2, 3, 4, 5, DateTimeKind::Local)}}, {"a", {}}};
    // 200 characters need a length of two bytes, C8 01, which the short strings elsewhere never
    // reach.
    rich->tags = {"я", std::string(200, 'x')};
    rich->day = DayOfWeek::Friday;
    rich->best = -1ll << 40;
    const auto plain = std::make_shared<Link>();
    plain->next = rich;

    using Links = std::vector<std::shared_ptr<Link>>;
    Bytes bytes = nrbf::Write(Links{plain, nullptr, rich});
    // The extra byte lies behind the end of the stream: the reader has to stop before it and
    // report the length without it.
    bytes.push_back(0xFF);
    std::size_t length = 0;
    const auto links = nrbf::Read<Links>(bytes, &length);

    EXPECT_EQ(length, bytes.size() - 1);
    ASSERT_THAT(links, ElementsAre(testing::NotNull(), nullptr, testing::NotNull()));
    // Compares pointers: rich was written through two paths and must come back as one object, not
    // as two equal ones.
    EXPECT_EQ(links[0]->next, links[2]);
    const auto& read = dynamic_cast<const RichLink&>(*links[2]);
    EXPECT_TRUE(std::tie(read.unlocked, read.tags, read.day, read.best) ==
                std::tie(rich->unlocked, rich->tags, rich->day, rich->best));
    EXPECT_EQ(read.unlocked.at("z").second.Kind(), DateTimeKind::Local);
    EXPECT_EQ(nrbf::Read<int>(nrbf::Write(-5)), -5);
}

} // namespace
} // namespace pelmora::test
