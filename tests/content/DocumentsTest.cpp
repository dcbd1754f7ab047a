/*
 * Checks the content documents one by one: what parsing accepts, what survives being stored and
 * read back, and how the library orders its pictures. Most tests need no server and no running
 * services; they go through ParsedAndStored, so what they check has passed both the JSON parser
 * and the binary format. The tests on order call Start for the configuration and then Reordered
 * several times, where each call begins with the anchor that the one before it stored.
 */
#include "ContentTest.h"

#include "content/StorageManager.h"

#include "content/documents/BooksInfo.h"
#include "content/documents/CategoriesModel.h"
#include "content/documents/EventsModel.h"
#include "content/documents/LibraryInfo.h"
#include "content/documents/ServersInfo.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/io/Paths.h"
#include "engine/io/nrbf/Nrbf.h"
#include "progress/ApplicationData.h"

namespace pelmora::test
{
namespace
{

using Documents = ContentTest;
using enum IGameplay::GameType;

// Each picture gets the same key, so two of them can differ only in class, type and variant.
template <class Record>
Record Picture(std::int64_t type, bool hard = false)
{
    Record picture("k");
    picture.type = type;
    picture.hard_mode = hard;
    return picture;
}

// The result is the copy read back from the stored form, so a field that parses well but is not
// written shows up as lost.
template <class Document>
Document ParsedAndStored(std::string_view text)
{
    Document document;
    EXPECT_TRUE(document.Parse(text));
    return nrbf::Read<Document>(nrbf::Write(document));
}

Keys Reordered(const Json& pictures)
{
    LibraryInfo library;
    library.Parse(pictures.dump());
    // Reorder receives the stored anchor and may store another, so the result depends on earlier
    // calls in the same test.
    LibraryInfo::Reorder(library.Images, LibraryInfo::StoredAnchor());
    Keys keys;
    for (const LevelInfoPtr& picture : library.Images)
        keys.push_back(picture->key);
    return keys;
}

TEST_F(Documents, KindAndCategoryFollowTheCodeAndTheVariant)
{
    const auto expect = [](const LevelInfo& picture, IGameplay::GameType kind, const char* category) {
        EXPECT_EQ(picture.GameType(), kind) << picture.ToString();
        EXPECT_EQ(picture.Category(), category) << picture.ToString();
    };
    expect(Picture<LevelInfo>(1), BONUS, "Bonus");
    expect(Picture<LevelInfo>(3), PREMIUM, "All");
    expect(Picture<LevelInfo>(4), TIME, "All");
    // A code without a kind of its own falls back to REGULAR, and for a library picture the hard
    // variant changes neither kind nor category.
    expect(Picture<LevelInfo>(7, true), REGULAR, "All");
    expect(Picture<BookImageInfo>(-1, true), BONUS, "Bonus");
    // For a picture in a book the variant decides the category: hard gives Bonus and otherwise it
    // is empty, while the kind stays REGULAR.
    expect(Picture<BookImageInfo>(0, true), REGULAR, "Bonus");
    expect(Picture<BookImageInfo>(0), REGULAR, "");
    expect(Picture<BookRewardImageInfo>(0), BONUS, "Bonus");
    expect(Picture<EventRewardLevelInfo>(2, true), BONUS, "Bonus");

    // The first pair differs in class and code and is still equal. The second pair shares the
    // class and is not.
    EXPECT_TRUE(Picture<LevelInfo>(1) == Picture<EventRewardLevelInfo>(0));
    EXPECT_FALSE(Picture<LevelInfo>(1) == Picture<LevelInfo>(0));
}

TEST_F(Documents, PicturesSurviveStorageAndBadEntriesAreSkipped)
{
    // The first two entries are no objects and are skipped. In the third, the date exceeds 32
    // bits, the last update is a number in quotes, the time has the wrong type and the daily date
    // puts the month first: 03/05 is the fifth of March.
    const auto library = ParsedAndStored<LibraryInfo>(R"([null, 5,
        {"key":"d", "date":9000000000, "lastupdate":"7", "type":2, "dailydate":"03/05/2026", "daily_index":4,
         "time":[], "hard_mode":true, "categories":["Sea", null]},
        {"key":"r", "dailydate":"2026-03-05", "time":90}])");

    ASSERT_EQ(library.Images.size(), 2u);
    const LevelInfo& daily = *library.Images[0];
    EXPECT_EQ(daily.ToString(), "Key = d, GameType = DAILY, IsHardMode = True, Date = 9000000000, Category = Sea");
    EXPECT_EQ(daily.LastUpdate(), 7);
    EXPECT_EQ(daily.DailyDate(), DateTime(2026, 3, 5));
    EXPECT_EQ(daily.DailyIndex(), 4);
    // This picture has no daily type, so its daily date is ignored even though it is valid.
    EXPECT_EQ(library.Images[1]->DailyDate(), DateTime::MinValue());
    EXPECT_EQ(library.Images[1]->LevelTime(), 90);
}

TEST_F(Documents, ADailyPicturesDayMayBeReadOnAWorkerAndTheMainThreadAtOnce)
{
    const auto daily = std::make_shared<LevelInfo>("d");
    daily->type = 2;
    daily->dailydate = "2026-03-05";
    // The worker's read starts before the main thread's own and is awaited after it, so the two
    // may overlap. The copied pointer keeps the picture alive for the worker.
    const Task<DateTime> onWorker = RunOnWorker([daily] { return daily->DailyDate(); });
    EXPECT_EQ(daily->DailyDate(), DateTime(2026, 3, 5));
    EXPECT_EQ(Await(onWorker), DateTime(2026, 3, 5));
}

TEST_F(Documents, ATimedPictureAlwaysHasATimeThatCanBePlayed)
{
    const auto library = ParsedAndStored<LibraryInfo>(R"([
        {"key":"a", "type":4, "time":-100}, {"key":"b", "type":4, "time":4611686018427387904},
        {"key":"c", "type":4, "time":0}, {"key":"d", "type":4}, {"key":"e", "type":4, "time":"45"},
        {"key":"f", "type":0, "time":-100}, {"key":"g", "type":0, "time":30}])");

    std::vector<int> times;
    for (const LevelInfoPtr& picture : library.Images)
        times.push_back(picture->LevelTime());
    // For type 4, a time that is negative, zero, absent or too large for an int becomes 120, and
    // the quoted 45 is read as 45. The regular pictures need no playable time, so -100 becomes 0
    // and 30 stays.
    EXPECT_EQ(times, (std::vector{120, 120, 120, 120, 45, 0, 30}));
}

TEST_F(Documents, CollectionsEventsAndCategoriesSurviveStorage)
{
    const auto books = ParsedAndStored<BooksInfo>(R"({"z":{"key":"z", "priority":"12", "startDate":"2026-01-02",
        "images":{"i":{"key":"i"}, "gone":null}, "reward":{"r":{"key":"r"}}}, "none":null, "a":{"startDate":"soon"}})");
    ASSERT_EQ(books.Books.Keys(), (Keys{"z", "a"}));
    const BookInfo& book = *books.Books.at("z");
    EXPECT_EQ(book.Priority(), 12);
    EXPECT_EQ(book.StartDate(), DateTime(2026, 1, 2));
    EXPECT_EQ(book.Images.Keys(), Keys{"i"});
    // The reward does not say that it is hard; being a book's reward makes it so.
    EXPECT_TRUE(book.Reward.at("r")->IsHardMode());
    // A book takes its key only from its own member, so one without it has an empty key. An
    // unreadable start date becomes the latest possible date, which keeps the book from ever
    // starting.
    EXPECT_EQ(books.Books.at("a")->Key(), "");
    EXPECT_EQ(books.Books.at("a")->StartDate(), DateTime::MaxValue());

    const auto events = ParsedAndStored<EventsModel>(R"({"e":{"Key":"other", "start_date":"2026-03-01",
        "localization":{"en":{"title":"Spring"}}, "items":{"a":{"zone_id":3}, "b":null}}})");
    const EventInfo& event = *events.Events.at("e");
    // Unlike a book, an event is named by its place in the document, and the differing Key inside
    // it is ignored.
    EXPECT_EQ(event.Key(), "e");
    EXPECT_EQ(event.Title(), "Spring");
    EXPECT_EQ(event.EndDate(), DateTime::MaxValue());
    ASSERT_EQ(event.Items.Keys(), Keys{"a"});
    EXPECT_EQ(event.Items.at("a")->Key(), "a");
    EXPECT_EQ(event.Items.at("a")->ZoneId, 3);

    const auto categories = ParsedAndStored<CategoriesModel>(R"({"a":{"color":"FF0000"}, "b":{"color":""}})");
    EXPECT_EQ(categories.Items.at("a")->Color(), Color::Hex(0xFF0000));
    // An empty colour is read as transparent and does not make the entry invalid.
    EXPECT_EQ(categories.Items.at("b")->Color(), Color::Clear());
}

TEST_F(Documents, TheStoreWritesThePlainObjectStreamAndReadsEachCopyByItsOwnRule)
{
    CategoriesModel categories;
    ASSERT_TRUE(categories.Parse(R"({"a":{"color":"FF0000"}, "b":{"color":"00FF00"}})"));
    const Bytes stream = nrbf::Write(categories);
    EXPECT_FALSE(Await(StorageManager::SaveVersion("categories.dat", categories))) << "there is no folder yet";
    // Making the store creates the folders, which is why the same save fails above and succeeds
    // below.
    const StorageManager store;
    EXPECT_TRUE(Await(StorageManager::SaveVersion("categories.dat", categories)));
    EXPECT_TRUE(
        Await(StorageManager::SaveVersionOnWorker("Pages/big.dat", std::make_shared<CategoriesModel>(categories))));
    // Saving directly and saving on a worker must both give the very bytes of the plain stream.
    EXPECT_EQ(ReadBytes(Downloaded("categories.dat")), stream);
    EXPECT_EQ(ReadBytes(Downloaded("Pages/big.dat")), stream);

    // A damaged download gives way to the packaged copy, unless that one alone is asked for.
    Paths::SetPackaged(packaged.Path());
    WriteBytes(packaged / "categories.dat", stream);
    WriteText(Downloaded("categories.dat"), "damaged");
    const auto local = Await(store.GetLocalVersion<CategoriesModel>("categories.dat"));
    ASSERT_TRUE(local.Success);
    EXPECT_EQ(local.Data->Items.Keys(), (Keys{"a", "b"}));
    EXPECT_TRUE(Await(store.GetEmbeddedVersion<CategoriesModel>("categories.dat")).Success);
    // The damaged file is still there. Asking for the download alone gives no fallback, while the
    // local version above fell back to the packaged copy.
    EXPECT_FALSE(Await(store.GetDownloadedVersion<CategoriesModel>("categories.dat")).Success);
    EXPECT_FALSE(Await(store.GetEmbeddedVersion<CategoriesModel>("missing.dat")).Success);
}

TEST_F(Documents, NullsInAStoredDocumentAreDropped)
{
    LibraryInfo library;
    library.Images = {std::make_shared<LevelInfo>("a"), nullptr};
    EXPECT_EQ(nrbf::Read<LibraryInfo>(nrbf::Write(library)).Images.size(), 1u);
}

TEST_F(Documents, ARefusedTextLeavesTheDocumentAsItWas)
{
    ServersInfo servers;
    // Of the five entries only the https address is kept; the other schemes, the null and the
    // plain word are dropped without failing the whole text.
    ASSERT_TRUE(servers.Parse(R"({"servers":["file:///etc", "https://a.example.com", null, "ftp://b", "junk"]})"));
    // The last text is 100,000 opening brackets, which must be refused without exhausting the
    // stack. A refused text must not clear the list read before it.
    for (const std::string& text :
         Keys{"", "null", "{}", "[]", R"({"servers":null})", R"({"servers":[)", std::string(100'000, '[')})
        EXPECT_FALSE(servers.Parse(text)) << text.substr(0, 20);
    EXPECT_EQ(servers.Servers, Keys{"https://a.example.com"});
}

TEST_F(Documents, PreorderedPicturesStayAheadOfTheAnchorAsNewerOnesArrive)
{
    Start();
    // The preordered keys go first in the order given here, not by date, and a key that the
    // library lacks is passed over.
    Config().PreorderedImages = {"k1", "missing", "k2"};
    Json pictures = Pictures({"bonus", "a", "k2", "b", "k1"});
    pictures[0]["type"] = 1;

    EXPECT_EQ(Reordered(pictures), (Keys{"k1", "k2", "bonus", "a", "b"}));
    EXPECT_EQ(LibraryInfo::StoredAnchor(), "") << "the server has not been asked yet";

    // From here on an anchor may be stored. It becomes a, the first picture that is neither
    // preordered nor a bonus.
    ApplicationData::PreorderedPackTimestampActive().Set(true);
    Reordered(pictures);
    EXPECT_EQ(LibraryInfo::StoredAnchor(), "a");

    pictures.push_back({{"key", "new"}, {"date", 5000}});
    // The preordered pictures now stand directly before the anchor a, so the newer picture and the
    // bonus come ahead of them.
    EXPECT_EQ(Reordered(pictures), (Keys{"new", "bonus", "k1", "k2", "a", "b"}));

    // This removes a, the anchor. The choice is made again and falls on new, now the newest
    // regular picture, so k1 and k2 move back to the front.
    pictures.erase(1);
    EXPECT_EQ(Reordered(pictures), (Keys{"k1", "k2", "new", "bonus", "b"}));
    EXPECT_EQ(LibraryInfo::StoredAnchor(), "new") << "a lost anchor is chosen again";
}

TEST_F(Documents, WithADayPlanTheAnchorIsTheSecondPictureOutsideIt)
{
    Start();
    ApplicationData::PreorderedPackTimestampActive().Set(true);
    RemoteConfigManager::SetLocalString(RemoteKey::picture_order_for_premium_levels, R"({"0":["p"], "1":["q"]})");

    // Only a lies outside the plan, so there is no second such picture and no anchor is stored.
    // With b added, b is the second.
    Reordered(Pictures({"q", "a", "p"}));
    EXPECT_EQ(LibraryInfo::StoredAnchor(), "");
    Reordered(Pictures({"q", "a", "p", "b"}));
    EXPECT_EQ(LibraryInfo::StoredAnchor(), "b");
}

} // namespace
} // namespace pelmora::test
