/*
 * Checks the sample content from its listings down to its bytes. Site builds a tree of paths, each
 * with a function that makes the file, so the catalogue tests can read listings straight from it
 * without a server. The server tests fetch such paths over HTTP and check what is answered, what
 * is kept and that a key gives the same bytes whoever draws it. The last two tests compare written
 * and packaged copies with the tree. Dates are fixed, since keys, pages and stamps follow from the
 * day given.
 */
#include "hosting/SampleServer.h"
#include "catalogue/Survey.h"
#include "content/GameConfig.h"
#include "content/documents/BooksInfo.h"
#include "content/documents/CategoriesModel.h"
#include "content/documents/EventsModel.h"
#include "content/documents/LibraryInfo.h"
#include "content/documents/LibraryPages.h"
#include "engine/io/Paths.h"
#include "engine/io/nrbf/Nrbf.h"
#include "engine/render/Codecs.h"
#include "pictures/PictureFiles.h"
#include "play/level/Level.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>
#include <httplib.h>

namespace pelmora::sample
{
namespace
{

/// Waits for an answer however long a busy machine takes to draw it.
httplib::Client PatientClient(const std::string& url)
{
    httplib::Client client(url);
    client.set_read_timeout(std::chrono::minutes(5));
    return client;
}

// Expected keys below hang on this date, such as d20261226_1 in the first file asked for, and so
// does the step from November into December in the test of stamps.
const DateTime Today(2026, 12, 26);

// Makes one file under db/ and parses it. A failed parse marks the test as failed but still
// returns the document, so later checks may run on an incomplete one; a path that the tree lacks
// throws from at().
template <class Document>
Document Parsed(const Tree& site, const std::string& path)
{
    Document document;
    EXPECT_TRUE(document.Parse(AsText(site.at("db/" + path).make()))) << path;
    return document;
}

template <class Document>
Document Packaged(const std::string& name)
{
    return nrbf::Read<Document>(test::ReadBytes(Paths::Packaged() / name));
}

// Joins the pages in the order of the index. The test of the packaged copies relies on that order
// when it compares pictures by position.
LevelInfoList LibraryOf(const Tree& site)
{
    LevelInfoList pictures;
    for (const auto& [key, page] : Parsed<LibraryPagesInfo>(site, "pages/index").Pages)
        for (const LevelInfoPtr& picture : Parsed<LibraryPageImageList>(site, "pages/" + key).Items)
            pictures.push_back(picture);
    return pictures;
}

LevelInfoList PicturesOf(const BooksInfo& books)
{
    LevelInfoList pictures;
    for (const auto& [key, book] : books.Books)
    {
        for (const auto& picture : book->Images)
            pictures.push_back(picture.second);
        for (const auto& picture : book->Reward)
            pictures.push_back(picture.second);
    }
    return pictures;
}

TEST(SampleCatalogue, HasEveryKindOfPictureAndFiveDailiesADayWithoutAGap)
{
    std::map<std::string, std::set<int>> days;
    std::set<std::pair<int, bool>> kinds;
    for (const LevelInfoPtr& picture : LibraryOf(Site({.today = Today})))
    {
        kinds.emplace(picture->type, picture->hard_mode);
        EXPECT_EQ(picture->LevelTime() > 0, Kind(picture->type) == Kind::Timed) << picture->key;
        if (Kind(picture->type) == Kind::Daily)
            days[picture->dailydate].insert(picture->DailyIndex());
    }
    EXPECT_EQ(kinds,
              (std::set<std::pair<int, bool>>{{0, false}, {0, true}, {1, false}, {2, false}, {3, false}, {4, false}}));
    // Taking each day out as it is checked leaves only strays for the last check, such as a daily
    // dated before June 2022 or after the end of 2026. The dailies run on to 31 December although
    // today is the 26th.
    for (DateTime day(2022, 6, 1); day.Year() < 2027; day = day.AddDays(1))
        ASSERT_EQ(days.extract(day.ToString("yyyy-MM-dd")).mapped(), (std::set{1, 2, 3, 4, 5})) << day.ToString();
    EXPECT_TRUE(days.empty());
}

TEST(SampleCatalogue, EverythingListedHasItsFilesAndAKeyOfItsOwn)
{
    const Tree site = Site({.today = Today});
    std::set<std::string> keys;
    // One set collects the keys of categories, pictures, books, events and items alike, so a key
    // shared by two different kinds also fails.
    const auto expectListed = [&](const std::string& key, std::initializer_list<std::string> folders) {
        EXPECT_TRUE(keys.insert(key).second) << key;
        for (const std::string& folder : folders)
            EXPECT_TRUE(site.contains("db/" + folder + "/" + key)) << folder << "/" << key;
    };
    const auto expectPicture = [&](const std::string& key) {
        expectListed(key, {"levels", "previews/big", "previews/small"});
    };

    const auto categories = Parsed<CategoriesModel>(site, "categories/categories");
    EXPECT_EQ(categories.Items.begin()->first, "All");
    EXPECT_TRUE(categories.Items.contains("Bonus"));
    for (const auto& [key, category] : categories.Items)
        expectListed(key, {"previews/categories"});

    std::set<std::string> hidingPlaces;
    for (const LevelInfoPtr& picture : LibraryOf(site))
    {
        expectPicture(picture->key);
        if (Kind(picture->type) != Kind::Daily)
        {
            EXPECT_TRUE(categories.Items.contains(picture->categories.at(0)));
            // An event's item is keyed by the picture it hides in: event_p2 belongs to p2. Dailies
            // are left out, so an item hidden in one fails below.
            hidingPlaces.insert("event_" + picture->key);
        }
    }

    const auto books = Parsed<BooksInfo>(site, "books/books");
    for (const auto& [key, book] : books.Books)
        expectListed(book->key, {"previews/books"});
    for (const LevelInfoPtr& picture : PicturesOf(books))
        expectPicture(picture->key);

    int running = 0;
    for (const auto& [key, event] : Parsed<EventsModel>(site, "events/events").Events)
    {
        running += event->StartDate() < Today && Today < event->EndDate();
        expectListed(key, {"previews/events"});
        expectPicture(event->Reward.begin()->first);
        for (const auto& [itemKey, item] : event->Items)
        {
            expectListed(itemKey, {"previews/items/hidden", "previews/items/found"});
            EXPECT_TRUE(hidingPlaces.contains(itemKey));
            // Five is the number of zones in a picture that is not hard, so the ids fit either
            // difficulty.
            EXPECT_LT(item->ZoneId, 5);
        }
    }
    EXPECT_EQ(running, 1);
}

TEST(SampleCatalogue, OnlyANewMonthChangesAStampAndOnlyTheOnesWithNews)
{
    const Tree first = Site({.today = {2026, 11, 1}}), last = Site({.today = {2026, 11, 30}}),
               next = Site({.today = Today});
    for (const std::string path : {"db/pages/index", "db/events/meta", "db/books/meta", "db/categories/meta"})
        EXPECT_EQ(first.at(path).make(), last.at(path).make()) << path;
    EXPECT_NE(last.at("db/events/meta").make(), next.at("db/events/meta").make());

    const auto before = Parsed<LibraryPagesInfo>(last, "pages/index");
    for (const auto& [key, page] : Parsed<LibraryPagesInfo>(next, "pages/index").Pages)
    {
        const bool changed = last.at("db/pages/" + key).make() != next.at("db/pages/" + key).make();
        // Only the page of 2026 may differ after the change of month, and its stamp must grow with
        // it. A page that stays the same must not get a newer stamp.
        EXPECT_EQ(changed, key == "2026");
        EXPECT_EQ(page.Timestamp > before.Pages.at(key).Timestamp, changed);
    }
}

TEST(SampleServer, AnswersWhatIsListedAndNothingElse)
{
    SampleServer server({.today = Today, .pictures = 30, .config = R"({"energy_enabled":1})"});
    httplib::Client client = PatientClient(server.Url());

    EXPECT_EQ(client.Get("/config.json")->body, R"({"energy_enabled":1})");
    EXPECT_EQ(client.Get("/db/previews/small/d20261231_5")->get_header_value("Content-Type"),
              "application/octet-stream");
    for (const char* path :
         {"/db/previews/books/book_tales", "/db/previews/events/winter2026", "/db/previews/categories/All",
          "/db/previews/items/hidden/event_p2", "/db/previews/items/found/event_p2"})
        EXPECT_TRUE(Codecs::Decode(ToBytes(client.Get(path)->body))) << path;
    // With 30 pictures p31 is the first beyond the end, p01 is not how p1 is written, and the
    // dailies stop with the year. Folders have no listing either, and paths that climb out or are
    // absolute find nothing.
    for (const char* path :
         {"/", "/db/levels/", "/db/levels/p31", "/db/levels/p01", "/db/levels/d20270101_1", "/db/pages/9",
          "/db/levels/../../config.json", "/db/levels/%2Fetc%2Fpasswd", "/assets/Configs/game_config.json"})
        EXPECT_EQ(client.Get(path)->status, 404) << path;

    // The first server still holds its port here, so this has to come before Stop.
    EXPECT_THROW(SampleServer({.today = Today}, server.Port()), std::runtime_error);
    server.Stop();
    EXPECT_FALSE(client.Get("/config.json"));
}

TEST(SampleServer, FilesMadeAheadAreMadeOnceWhoeverAsksFirstAndAreKept)
{
    constexpr int Files = 300;
    // The makers keep references to these counters. A std::map does not move its elements as it
    // grows, and being declared before the server it outlives it. The counters are atomic because
    // the server may run makers on other threads.
    std::map<std::string, std::atomic<int>> made;
    Tree site;
    for (int number = 0; number < Files; ++number)
    {
        const std::string path = fmt::format("f{}", number);
        made[path];
        site[path] = {"text/plain", [path, &count = made[path]] {
                          ++count;
                          return ToBytes(path);
                      }};
    }
    SampleServer server(std::move(site));
    server.Prepare({"f0", "f1", "missing"});

    // The first is likely asked for while it is being made, the second after; more files come between than the
    // server keeps of those that it made on request.
    httplib::Client client = PatientClient(server.Url());
    for (int number : {0, 2})
        EXPECT_EQ(client.Get(fmt::format("/f{}", number))->body, fmt::format("f{}", number));
    for (int number = 3; number < Files; ++number)
        client.Get(fmt::format("/f{}", number));
    for (int number : {0, 1, 2})
        EXPECT_EQ(client.Get(fmt::format("/f{}", number))->body, fmt::format("f{}", number));
    // f0 and f1 were made ahead and stay. f2 was made on request, then 297 other files followed,
    // f3 to f299, so it had been dropped and was made a second time.
    EXPECT_EQ(made["f0"], 1);
    EXPECT_EQ(made["f1"], 1);
    EXPECT_EQ(made["f2"], 2);
}

// The packaged files were drawn by another process, many at a time and with no date. This server makes the first
// pictures ahead, and a request may come before, during or after that.
TEST(SampleServer, AKeyAlwaysGivesTheSameBytes)
{
    const std::vector<std::string> first = FirstAskedFor({.today = Today});
    const Tree site = Site({.today = Today});
    EXPECT_EQ(first.front(), "db/levels/d20261226_1");
    for (const std::string& path : first)
        EXPECT_TRUE(site.contains(path)) << path;

    SampleServer server({.today = Today});
    server.Prepare(first);
    httplib::Client client = PatientClient(server.Url());
    for (const std::string key : {"p1", "p7", "p18", "seaside_reward"})
    {
        // EXPECT_TRUE with == keeps the bytes out of the message when a comparison fails.
        EXPECT_TRUE(client.Get("/db/levels/" + key)->body ==
                    test::ReadText(Paths::Packaged() / "Levels" / (key + ".level")))
            << key;
        EXPECT_TRUE(client.Get("/db/previews/big/" + key)->body ==
                    test::ReadText(Paths::Packaged() / "Previews/Big" / (key + ".preview")))
            << key;
    }
    // Nor does what was drawn before, or in what order.
    const std::vector<Entry> pictures = EveryPicture(Catalogue(Today, Catalogue::DefaultLibrarySize));
    // These levels are compared with ones drawn directly in this process. The search result is
    // used as it is, so a key added here must be in the catalogue.
    for (const std::string key : {"d20261229_4", "p26", "seaside3", "d20261224_4", "d20261226_3"})
    {
        const Entry& picture = *std::ranges::find(pictures, key, &Entry::key);
        EXPECT_TRUE(ToBytes(client.Get("/db/levels/" + key)->body) == PictureFiles::Level(picture.ToRecipe())) << key;
    }
}

TEST(SampleExport, WritesTheTreeOrSaysThatItCouldNot)
{
    // Two recent days reach back from the 26th to the 24th, so the 23rd is the first left out.
    Tree site = Site({.today = Today, .recentDays = 2});
    EXPECT_TRUE(site.contains("db/levels/d20261224_1"));
    EXPECT_FALSE(site.contains("db/levels/d20261223_5"));

    // Only the JSON files stay, which spares the test from drawing each picture.
    std::erase_if(site, [](const auto& file) { return !file.second.contentType.starts_with("application/json"); });
    const test::TempFolder folder;
    WriteTree(site, folder.Path());
    for (const auto& [path, resource] : site)
        EXPECT_TRUE(test::ReadBytes(folder / path) == resource.make()) << path;
    // config.json is a file by now and cannot serve as a folder.
    EXPECT_THROW(WriteTree(site, folder / "config.json"), std::exception);
}

TEST(PackagedCopies, TheGameReadsThemAndTheyListExactlyThePicturesThatItHas)
{
    const GameConfig config = GameConfig::Load();
    const auto books = Packaged<BooksInfo>(config.BooksFileName);
    LevelInfoList pictures = Packaged<LibraryInfo>(config.LibraryFileName).Images;

    const Tree site = Site({.today = Today});
    const LevelInfoList served = LibraryOf(site);
    // The packaged library has to be the beginning of the served one, picture by picture. The
    // collections' pictures are added only after this loop, as they have no place in that order.
    for (size_t i = 0; i < pictures.size(); ++i)
        EXPECT_TRUE(nrbf::Write(pictures[i]) == nrbf::Write(served[i])) << pictures[i]->key;
    for (const auto& [key, book] : books.Books)
        EXPECT_TRUE(nrbf::Write(book) == nrbf::Write(Parsed<BooksInfo>(site, "books/books").Books.at(key))) << key;
    EXPECT_TRUE(nrbf::Write(Packaged<CategoriesModel>(config.CategoriesFileName)) ==
                nrbf::Write(Parsed<CategoriesModel>(site, "categories/categories")));
    EXPECT_TRUE(Packaged<EventsModel>(config.EventsFileName).Events.empty());

    std::ranges::copy(PicturesOf(books), std::back_inserter(pictures));
    std::vector<std::string> keys;
    for (const LevelInfoPtr& picture : pictures)
    {
        keys.push_back(picture->key);
        const auto level =
            Packaged<std::shared_ptr<Level>>(fmt::format(fmt::runtime(config.ImageFileNameFormat), picture->key));
        EXPECT_EQ(level->Zones().size(), picture->IsHardMode() ? 10u : 5u) << picture->key;
    }
    // Order is free here, but a key that is missing, extra or repeated on one side only fails.
    EXPECT_THAT(keys, testing::UnorderedElementsAreArray(config.StreamingFiles));
    EXPECT_THAT(keys, testing::IsSupersetOf(config.PreorderedImages));
    EXPECT_THAT(keys, testing::Contains(config.FirstImageAfterGdpr));
}

} // namespace
} // namespace pelmora::sample
