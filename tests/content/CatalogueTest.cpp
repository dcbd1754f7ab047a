/*
 * Runs the update of the catalogue against a loopback server and checks two things: which
 * documents are asked for and what the library then holds. Run is one session: it makes the
 * services anew on the same data, drives one update to its end and reports the requested pages.
 * Between runs a test changes the server's side with Publish or SetFault, damages stored files or
 * moves the clock, so most expectations compare one run with the one before it. Further tests
 * cover the day plan, event rewards, the rebuilding of the library's index, and the saving and
 * recovery of user data.
 */
#include "ContentTest.h"

#include "content/documents/BooksInfo.h"
#include "content/documents/CategoriesModel.h"
#include "content/documents/EventsModel.h"
#include "content/documents/LibraryInfo.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/io/nrbf/Nrbf.h"
#include "foundation/DataLoss.h"
#include "foundation/files/Serializer.h"
#include "foundation/utilities/DateTimeExtensions.h"
#include "menu/library/CategoriesPanel.h"
#include "progress/ProgressManager.h"
#include "progress/UserDataModel.h"
#include "progress/pictures/LevelProgressData.h"

namespace pelmora::test
{
namespace
{

using Fault = LoopbackServer::Fault;
using testing::Contains;
using testing::HasSubstr;

class Catalogue : public ContentTest
{
public:
    Catalogue()
    {
        // Pictures are dated downwards from the given number, so a and b get 200 and 199, and c
        // and d get 100 and 99. The newest come first, which gives the a, b, c, d that many tests
        // expect.
        Publish(0, 10, Pictures({"c", "d"}, 100));
        Publish(1, 10, Pictures({"a", "b"}, 200));
    }

    /// A whole run; gives the pages that it asked for, in order of their keys, since several are asked for at once.
    Keys Run()
    {
        // Start forgets earlier requests, so the pages returned belong to this run alone. The
        // index is asked for under the same prefix and is taken out, as it is no page.
        Start();
        Update();
        Keys pages = TakeRequests("/db/pages/");
        std::erase(pages, "index");
        std::ranges::sort(pages);
        return pages;
    }

    // Null when no picture with the key is known, which tests use to show that one is absent.
    static LevelInfoPtr Picture(const std::string& key) { return MainManager::ProgressManager()->GetLevelInfo(key); }
};

TEST_F(Catalogue, OnlyChangedPagesAreFetched)
{
    EXPECT_EQ(Run(), (Keys{"0", "1"}));
    EXPECT_EQ(LibraryKeys(), (Keys{"a", "b", "c", "d"}));

    EXPECT_EQ(Run(), Keys{});
    EXPECT_EQ(LibraryKeys(), (Keys{"a", "b", "c", "d"}));

    // Stamps are compared page by page: page 0 rises from 10 to 11 and page 2 is new, so its low
    // stamp of 1 does not matter. Page 1 is left alone. The new page 0 no longer has d, so d
    // leaves the library.
    Publish(0, 11, Pictures({"c"}, 100));
    Publish(2, 1, Pictures({"old"}, 5));
    EXPECT_EQ(Run(), (Keys{"0", "2"}));
    EXPECT_EQ(LibraryKeys(), (Keys{"a", "b", "c", "old"}));
}

TEST_F(Catalogue, SixPagesAreFetchedAtOnce)
{
    // Each page is held back until six are asked for at once, or two seconds have passed.
    for (int page = 0; page < 10; ++page)
    {
        Publish(page, 1, {});
        // The page stays listed in the index but loses its body, so the request for it falls
        // through to the handler below.
        server.Remove(fmt::format("/db/pages/{}", page));
    }
    std::mutex mutex;
    std::condition_variable arrived;
    int asked = 0;
    int most = 0;
    // Here asked counts the requests being held now, and most is the highest count seen. Waiting
    // releases the lock, so further requests can enter. Once six have met, the condition stays
    // true and the remaining pages pass without delay. A client that asked for fewer at once would
    // run into the two seconds, and most would stay below six.
    server.ServeRest([&](const std::string& path) -> std::optional<LoopbackServer::Answer> {
        const std::string page = path.substr(path.rfind('/') + 1);
        std::unique_lock lock(mutex);
        most = std::max(most, ++asked);
        arrived.notify_all();
        arrived.wait_for(lock, std::chrono::seconds(2), [&] { return most >= 6; });
        --asked;
        return LoopbackServer::Answer{.body = Pictures({"p" + page}).dump()};
    });

    EXPECT_EQ(Run(), (Keys{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(most, 6);
    // Each picture is the first of its page and so has the same default date, which leaves their
    // order open.
    EXPECT_THAT(LibraryKeys(),
                testing::UnorderedElementsAre("p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"));
}

TEST_F(Catalogue, AFailedPageKeepsItsOldPicturesAndIsFetchedByTheNextRun)
{
    // Page 0 fails before any copy of it exists, so its pictures are simply missing. Page 1 was
    // stored, which is why the next run asks for page 0 alone.
    server.SetFault(Fault::Error, "/db/pages/0");
    Run();
    EXPECT_EQ(LibraryKeys(), (Keys{"a", "b"}));
    server.SetFault(Fault::None, "/db/pages/0");
    EXPECT_EQ(Run(), Keys{"0"});

    Publish(0, 11, Pictures({"e"}, 100));
    // This time an older copy exists. The cut-off answer must neither replace c and d nor count as
    // stamp 11, or the next run would not ask again.
    server.SetFault(Fault::Truncate, "/db/pages/0");
    Run();
    EXPECT_EQ(LibraryKeys(), (Keys{"a", "b", "c", "d"}));
    server.SetFault(Fault::None, "/db/pages/0");
    EXPECT_EQ(Run(), Keys{"0"});
    EXPECT_EQ(LibraryKeys(), (Keys{"a", "b", "e"}));
}

TEST_F(Catalogue, APageOfTheWholeLibraryIsTakenAndALargerOneIsRefusedUnread)
{
    // As the sample server writes them, so that the size is a real one: about 12 MB.
    std::string whole = "[";
    for (int picture = 0; picture < 100'000; ++picture)
        whole += fmt::format(R"({}{{"key":"w{}","date":{},"lastupdate":{},"hard_mode":false,"type":0,)"
                             R"("categories":["Animals"]}})",
                             picture == 0 ? "" : ",", picture, 1474398000000 - picture, 1474398000000 - picture);
    whole += "]";
    // Publish enters the page in the index with an empty body, and the next call replaces that
    // body with the long text.
    Publish(2, 10, Json::array());
    server.ServeJson("/db/pages/2", whole);
    Run();
    // The 100,000 pictures of page 2 and the four of the fixture.
    EXPECT_EQ(LibraryKeys().size(), 100'004u);

    // A sound page, padded beyond anything a catalogue needs.
    std::vector<std::string> warnings;
    // The sink is shared by the whole process and refers to a local vector, so it is reset before
    // the test ends.
    Log::SetSink([&](Log::Severity, std::string_view message) { warnings.emplace_back(message); });
    std::string padded = Pictures({"padded"}).dump();
    // The spaces go in after the opening bracket, so the text remains valid JSON. They alone take
    // up the whole limit, which makes the size the only reason to refuse the page.
    padded.insert(1, DocumentBytes::Pictures, ' ');
    Publish(2, 11, Json::array());
    server.ServeJson("/db/pages/2", std::move(padded));
    Run();
    Log::SetSink({});
    // The refused page keeps its earlier pictures, so the count is unchanged.
    EXPECT_EQ(LibraryKeys().size(), 100'004u);
    EXPECT_FALSE(Picture("padded"));
    EXPECT_THAT(warnings, Contains(HasSubstr("The document /db/pages/2 is refused")));
}

/// A page as a server writes it, of pictures keyed with the prefix and their number.
std::string LongPage(std::string_view prefix, std::size_t pictures)
{
    std::string page = "[";
    // Dates fall by one with each number, so the numbers also give the order from newest to
    // oldest.
    for (std::size_t picture = 0; picture < pictures; ++picture)
        page += fmt::format(R"({}{{"key":"{}{}","date":{},"lastupdate":{},"categories":["Animals"]}})",
                            picture == 0 ? "" : ",", prefix, picture, 1474398000000 - picture, 1474398000000 - picture);
    return page + "]";
}

TEST_F(Catalogue, ACatalogueBeyondWhatTheLibraryHoldsIsCutInIndexOrderAndToldOnce)
{
    // A page longer than the whole library, then two that find no room.
    Publish(2, 10, Json::array());
    server.ServeJson("/db/pages/2", LongPage("m", LibraryInfo::MaxPictures + 10'000));
    Publish(3, 10, Pictures({"n0", "n1"}));
    Publish(4, 10, Pictures({"late"}));
    std::vector<std::string> warnings;
    Log::SetSink([&](Log::Severity, std::string_view message) { warnings.emplace_back(message); });

    Run();
    EXPECT_EQ(LibraryKeys().size(), LibraryInfo::MaxPictures);
    EXPECT_TRUE(Picture("a") && Picture("d") && Picture("m0"));
    // Pages 0 and 1 come first in the index and take four places. Page 2 gets the remaining
    // MaxPictures - 4, which are m0 to m(MaxPictures - 5).
    EXPECT_TRUE(Picture(fmt::format("m{}", LibraryInfo::MaxPictures - 5)));
    EXPECT_FALSE(Picture(fmt::format("m{}", LibraryInfo::MaxPictures - 4)));
    EXPECT_FALSE(Picture("n0") || Picture("late"));
    // A stored file above this size is not read at the next start, so even a full library has to
    // stay below it.
    EXPECT_LT(std::filesystem::file_size(Downloaded(Config().LibraryFileName)), DocumentBytes::Stored);

    // The next run finds nothing that fits and has nothing more to say.
    EXPECT_EQ(Run(), Keys{});
    Log::SetSink({});
    EXPECT_EQ(LibraryKeys().size(), LibraryInfo::MaxPictures);
    // The sink has been in place since before the first run, so this count covers both runs.
    EXPECT_EQ(std::ranges::count_if(warnings,
                                    [](const std::string& warning) {
                                        return warning.find("more pictures than the library holds") !=
                                               std::string::npos;
                                    }),
              1);
}

TEST_F(Catalogue, WhenEachPageIsALibrarysWorthOnlyTheFirstIsFetched)
{
    const std::string whole = LongPage("w", LibraryInfo::MaxPictures);
    for (int page = 0; page < 3; ++page)
    {
        Publish(page, 10, Json::array());
        server.ServeJson(fmt::format("/db/pages/{}", page), whole);
    }
    // Page 0 fills the library exactly, so pages 1 and 2 could add nothing and are not even
    // requested.
    EXPECT_EQ(Run(), Keys{"0"});
    EXPECT_EQ(LibraryKeys().size(), LibraryInfo::MaxPictures);
}

TEST_F(Catalogue, AStoredLibraryFarLargerThanABoundedOneIsNotReadButRebuilt)
{
    Run();
    // As a game stored it before anything bounded the library.
    LibraryInfo unbounded;
    // The keys are padded with zeros to 200 characters, so 250,000 of them come to 50 MB before
    // anything else is counted.
    for (int picture = 0; picture < 250'000; ++picture)
    {
        unbounded.Images.push_back(std::make_shared<LevelInfo>());
        unbounded.Images.back()->key = fmt::format("{:0>200}", picture);
    }
    ASSERT_TRUE(IO::Serializer::Serialize(Downloaded(Config().LibraryFileName), unbounded));
    // Without this the test would prove nothing, as a smaller file would be read in the usual way.
    ASSERT_GT(std::filesystem::file_size(Downloaded(Config().LibraryFileName)), DocumentBytes::Stored);
    std::vector<std::string> warnings;
    Log::SetSink([&](Log::Severity, std::string_view message) { warnings.emplace_back(message); });

    // Neither stamp has changed, yet both pages are fetched, because the library they went into
    // was given up.
    EXPECT_EQ(Run(), (Keys{"0", "1"}));
    Log::SetSink({});
    ASSERT_EQ(LibraryKeys().size(), 4u);
    EXPECT_EQ(LibraryKeys(), (Keys{"a", "b", "c", "d"}));
    EXPECT_THAT(warnings, Contains(HasSubstr(Config().LibraryFileName + " is not read")));
}

TEST_F(Catalogue, AQuitAtAnyFrameOfAnUpdateLosesNoPicture)
{
    Run();
    // The stamp of page 2 is the round's number, so it is newer in each round, and its one picture
    // replaces that of the round before.
    for (int frames = 1; frames <= 20; ++frames)
    {
        const std::string key = fmt::format("n{}", frames);
        Publish(2, frames, Pictures({key}, 5));
        Start();
        MainManager::RoutineHost().StartRoutine(Data().UpdateDataFromServer());
        Step(frames);
        // Disposing the data manager in the middle of the update stands for the quit. Depending on
        // the frame, the page may or may not have been stored by then, so only the library after
        // the next full run is checked and not the requests.
        Data().Dispose();
        Run();
        EXPECT_EQ(LibraryKeys(), (Keys{"a", "b", "c", "d", key}));
    }
}

TEST_F(Catalogue, DamagedStoredFilesAreFetchedAgain)
{
    Run();
    WriteText(Downloaded(Config().LibraryFileName), "damaged");
    Run();
    EXPECT_EQ(LibraryKeys(), (Keys{"a", "b", "c", "d"}));

    // The new stamp of page 1 makes the library be put together again, which also needs the stored
    // page 0. That file cannot be read, so page 0 is fetched too although its stamp is unchanged.
    // The new page 1 no longer has b.
    WriteText(Downloaded("Pages/0.dat"), "damaged");
    Publish(1, 11, Pictures({"a"}, 200));
    EXPECT_EQ(Run(), (Keys{"0", "1"}));
    EXPECT_EQ(LibraryKeys(), (Keys{"a", "c", "d"}));
}

TEST_F(Catalogue, AnOldFormatFetchesEveryPageUntilOnePassIsComplete)
{
    Run();
    // A lower stored version makes each page count as outdated. It is raised only after a pass
    // without failures: page 1 fails here, so the version stays at 2 and the next run asks for
    // page 0 again as well.
    Preferences::SetInt("library-version-key", 2);
    server.SetFault(Fault::Error, "/db/pages/1");
    EXPECT_EQ(Run(), (Keys{"0", "1"}));
    EXPECT_EQ(Preferences::GetInt("library-version-key"), 2);

    server.SetFault(Fault::None, "/db/pages/1");
    EXPECT_EQ(Run(), (Keys{"0", "1"}));
    EXPECT_EQ(Run(), Keys{});
}

TEST_F(Catalogue, WithoutAServerTheStoredCopyIsServedAndElseThePackagedOne)
{
    LibraryInfo library;
    library.Parse(Pictures({"packaged"}).dump());
    // The configuration is loaded directly, because Config has nothing to return before Start has
    // set one.
    WriteBytes(packaged / GameConfig::Load().LibraryFileName, nrbf::Write(library));

    Start(false);
    int updates = 0;
    // Start creates the data manager, so the subscription can only be made after it.
    Data().OnLibraryUpdated.Subscribe(&owner, [&] { ++updates; });
    Update();
    EXPECT_EQ(LibraryKeys(), Keys{"packaged"});
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(server.Requests(), Keys{});

    server.SetFault(Fault::Error, "/db/pages/0");
    server.SetFault(Fault::Error, "/db/pages/1");
    Run();
    EXPECT_EQ(LibraryKeys(), Keys{"packaged"}) << "an index alone must not empty the library";

    // Page 1 gets through and page 0 still fails. The downloaded library now takes the place of
    // the packaged one and holds a and b. When the server then refuses everything, that stored
    // copy is served and the library still counts as updated.
    server.SetFault(Fault::None, "/db/pages/1");
    Run();
    server.SetFault(Fault::Refuse);
    Run();
    EXPECT_TRUE(Data().IsLibraryUpdated());
    EXPECT_EQ(LibraryKeys(), (Keys{"a", "b"}));
}

TEST_F(Catalogue, PicturesPublishedSinceTheFirstStartAreNewForOneRun)
{
    const std::int64_t later = DateTimeExtensions::Timestamp(StartTime().AddHours(1));
    // Dated an hour after the start of the clock, yet not new: what the first run brings is the
    // starting stock.
    Publish(2, 1, Pictures({"first"}, later));
    Run();
    EXPECT_FALSE(Picture("first")->NewImage);

    Json page = Pictures({"fresh", "first"}, later);
    // Its date is old and only its last update is recent, so it does not count as new. Nor does
    // first, which the library already had. That leaves fresh, and only until the next run.
    page.push_back({{"key", "backdated"}, {"date", 7}, {"lastupdate", later}});
    Publish(2, 2, page);
    Run();
    EXPECT_EQ(MainManager::ProgressManager()->GetNewImagesList(), Keys{"fresh"});
    Run();
    EXPECT_FALSE(Picture("fresh")->NewImage);
}

TEST_F(Catalogue, TheDayPlanDatesPicturesFromTheFirstStart)
{
    RemoteConfigManager::SetLocalString(RemoteKey::picture_order_for_premium_levels,
                                        R"({"0":["a"], "1":["b","missing","c"]})");
    Run();

    // Day 0 leaves a with its own date of 200. Within day 1 the last picture gets the base time
    // and those before it count upwards: c gets evening and b gets evening + 1. The missing key
    // takes no number, or b would be at evening + 2.
    const std::int64_t evening = DateTimeExtensions::Timestamp(DateTime(2026, 3, 12, 23, 55, 0));
    EXPECT_EQ(Picture("a")->Date(), 200);
    EXPECT_EQ(Picture("c")->Date(), evening);
    EXPECT_EQ(Picture("b")->LastUpdate(), evening + 1);
    // The default of -1 tells a stored day 0 from no stored value at all.
    EXPECT_EQ(Preferences::GetInt("last_unblocked_day", -1), 0);
}

TEST_F(Catalogue, EachDayOfThePlanOpensOnItsDayWithoutANewCatalogue)
{
    RemoteConfigManager::SetLocalString(RemoteKey::picture_order_for_premium_levels,
                                        R"({"0":["a"], "1":["b"], "2":["c"]})");
    // The days add up from call to call, so 0, 1 and 1 reach days 0, 1 and 2 of the plan. The keys
    // are sorted because the plan changes dates and with them the display order.
    const auto shownAfter = [&](int days, bool online) {
        Clock::Skip(TimeSpan::FromDays(days));
        Start(online);
        Update();
        Keys keys = LibraryKeys();
        std::ranges::sort(keys);
        return keys;
    };
    // Planned pictures stay hidden until their day, while d is in no plan and shows from the
    // start.
    EXPECT_EQ(shownAfter(0, true), (Keys{"a", "d"}));
    EXPECT_EQ(shownAfter(1, true), (Keys{"a", "b", "d"}));
    EXPECT_EQ(TakeRequests("/db/pages/"), Keys{"index"}) << "the catalogue is unchanged";
    // The last day is reached offline, so the plan opens c from stored data alone.
    EXPECT_EQ(shownAfter(1, false), (Keys{"a", "b", "c", "d"}));
    EXPECT_EQ(Preferences::GetInt("last_unblocked_day", -1), 2);
}

TEST_F(Catalogue, DocumentsAreFetchedOnlyWhenTheirStampIsNewer)
{
    Publish("books", 5, R"({"old":{"key":"old"}})");
    // A lower prior comes first, and equal ones keep the order of the document: y with 1, then z
    // and x with 2.
    Publish("categories", 5, R"({"z":{"prior":2}, "y":{"prior":1}, "x":{"prior":2}})");
    Run();
    EXPECT_TRUE(MainManager::LibraryManager()->Ready());
    EXPECT_TRUE(MainManager::LibraryManager()->GetBooks()->Books.at("old")->NewBook);
    EXPECT_EQ(Data().CategoriesData()->Items.Keys(), (Keys{"y", "z", "x"}));

    Publish("books", 6, R"({"old":{"key":"old"}, "new":{"key":"new"}})");
    // Start and Update are called separately because Run ends by forgetting all requests, and
    // those for the categories are needed here.
    Start();
    Update();
    // The stamp is still 5, so only meta is read and the categories come from the stored copy.
    EXPECT_EQ(TakeRequests("/db/categories/"), Keys{"meta"});
    EXPECT_EQ(Data().CategoriesData()->Items.Keys(), (Keys{"y", "z", "x"}));
    EXPECT_FALSE(MainManager::LibraryManager()->GetBooks()->Books.at("old")->NewBook);
    EXPECT_TRUE(MainManager::LibraryManager()->GetBooks()->Books.at("new")->NewBook);

    // A version of 0 makes the next update fetch the categories even though their stamp has not
    // moved, and the update sets it to 1 again.
    CategoriesPanel::CategoriesVersion.Set(0);
    Update();
    EXPECT_EQ(TakeRequests("/db/categories/"), (Keys{"meta", "categories"}));
    EXPECT_EQ(CategoriesPanel::CategoriesVersion.Value(), 1);
}

TEST_F(Catalogue, EventRewardsJoinTheLibraryOnce)
{
    Publish("events", 5, R"({"undated":{}, "now":{"start_date":"2026-03-01", "end_date":"2026-04-01",
        "items":{"event_a":{}}, "reward":{"r2":{"key":"r2"}, "spare":{"key":"spare"}}},
        "past":{"start_date":"2026-02-01", "end_date":"2026-03-01", "reward":{"r1":{"key":"r1"}}}})");
    Run();
    // Sorted by start date, with the undated event last.
    EXPECT_EQ(Data().EventsData()->Events.Keys(), (Keys{"past", "now", "undated"}));
    EXPECT_EQ(Data().EventsData()->CurrentEvent()->Key(), "now");
    EXPECT_TRUE(Picture("r1")->FromEvent());

    const auto library = std::make_shared<LibraryInfo>();
    library->Parse(Pictures({"a"}).dump());
    // The library is replaced by one without the rewards and then refreshed twice. The rewards
    // must still be found by key each time, without showing up in the main list.
    MainManager::LibraryManager()->SetLibrary(library);
    MainManager::LibraryManager()->RefreshLibrary();
    Await(MainManager::LibraryManager()->Refreshed());
    MainManager::LibraryManager()->RefreshLibrary();
    Await(MainManager::LibraryManager()->Refreshed());
    EXPECT_EQ(LibraryKeys(), Keys{"a"});
    for (const char* reward : {"r1", "r2"})
        EXPECT_TRUE(Picture(reward) && Picture(reward)->FromEvent()) << reward;
    EXPECT_EQ(Picture("spare"), nullptr);
}

TEST_F(Catalogue, OfOverlappingRefreshesOnlyTheNewestIsHandedOverAndTold)
{
    Run();
    int updates = 0;
    MainManager::LibraryManager()->OnUpdate.Subscribe(&owner, [&] { ++updates; });
    const auto libraryOf = [](const Keys& keys, std::int64_t newestDate) {
        auto library = std::make_shared<LibraryInfo>();
        library->Parse(Pictures(keys, newestDate).dump());
        return library;
    };
    // The second library is set before the index of the first is ready, so the first is dropped: a
    // single update is announced, and x is never handed over.
    MainManager::LibraryManager()->SetLibrary(libraryOf({"x", "y"}, 50));
    MainManager::LibraryManager()->SetLibrary(libraryOf({"r", "p", "q"}, 60));
    EXPECT_EQ(LibraryKeys(), (Keys{"a", "b", "c", "d"})) << "the last index serves until the new one is ready";

    Await(MainManager::LibraryManager()->Refreshed());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(LibraryKeys(), (Keys{"r", "p", "q"}));
    EXPECT_EQ(Picture("x"), nullptr);
    EXPECT_EQ(Picture("q")->key, "q");
}

TEST_F(Catalogue, ProgressMadeWhileTheLibraryIsIndexedIsInTheNewIndex)
{
    Run();
    ProgressManager& progress = *MainManager::ProgressManager();
    // The refresh begins before b is completed and c is started, so the index under construction
    // may have been built from the older progress. Both changes must still be in it, and the
    // untouched a must not be marked.
    MainManager::LibraryManager()->RefreshLibrary();
    progress.CompleteLevel("b", false);
    const LevelProgressDataPtr started = Await(progress.GetImageProgressDataAsync("c"));
    started->SetStatus(true, false);
    progress.UpdateImageProgressAndSave(Picture("c"));

    Await(MainManager::LibraryManager()->Refreshed());
    EXPECT_TRUE(progress.IsImageFinished(Picture("b")));
    EXPECT_TRUE(progress.IsStarted(Picture("c")));
    EXPECT_FALSE(progress.IsStarted(Picture("a")));
}

TEST_F(Catalogue, TheUpdateReportsOnItsNinthFrameWithoutWaitingForTheServer)
{
    Start();
    bool started = false;
    MainManager::RoutineHost().StartRoutine(Data().UpdateDataFromServer([&] { started = true; }));
    // The callback comes on the ninth frame after the routine starts. The catalogue is not updated
    // at that point, which shows that the report does not wait for the server.
    Step(8);
    EXPECT_FALSE(started);
    Step();
    EXPECT_TRUE(started);
    EXPECT_FALSE(Data().IsLibraryUpdated());
}

TEST_F(Catalogue, UserDataIsLoadedOnceARunAndADamagedFileIsSetAside)
{
    Run();
    Data().UserData()->UnlockedBooks = {"saved"};
    Data().SaveUserData();
    // Added after the save, so it exists in memory only. A second update in the same run keeps it,
    // while a new run reads the file and loses it.
    Data().UserData()->UnlockedBooks.push_back("unsaved");
    Update();
    EXPECT_EQ(Data().UserData()->UnlockedBooks, (Keys{"saved", "unsaved"}));
    Run();
    EXPECT_EQ(Data().UserData()->UnlockedBooks, Keys{"saved"});

    WriteText(Downloaded(Config().UserDataFileName), "half a file");
    Run();
    // Saving after the failed load must not destroy the damaged text, which is kept beside the
    // file under another name.
    Data().SaveUserData();
    Step();
    EXPECT_EQ(Data().UserData()->UnlockedBooks, Keys{});
    EXPECT_EQ(ReadText(Downloaded(Config().UserDataFileName + ".damaged")), "half a file");
}

TEST_F(Catalogue, DamagedUserDataComesBackFromItsPreviousCopyOrElseThePlayerIsToldOnce)
{
    Run();
    const std::filesystem::path file = Downloaded(Config().UserDataFileName);
    const std::filesystem::path previous = Files::PreviousCopyOf(file);
    int notices = 0;
    // The first save ends up as the previous copy with a, and the second as the file itself with a
    // and b. The flush makes sure that both are on disk before a test damages them.
    const auto savedTwice = [&] {
        for (const Keys& unlocked : {Keys{"a"}, Keys{"a", "b"}})
        {
            Data().UserData()->UnlockedBooks = unlocked;
            Data().SaveUserData();
            Step();
        }
        Files::Flush();
    };
    const auto cutShort = [](const std::filesystem::path& damaged) {
        std::filesystem::resize_file(damaged, std::filesystem::file_size(damaged) / 2);
    };
    // The length stays the same and only the first four bytes change, so this damage cannot be
    // noticed by the size.
    const auto overwritten = [](const std::filesystem::path& damaged) {
        Bytes bytes = ReadBytes(damaged);
        std::fill_n(bytes.begin(), 4, 0xFF);
        WriteBytes(damaged, bytes);
    };
    // The handler is given again after each run, and all of them add to one counter, so notices
    // covers every restart in the test.
    const auto restarted = [&] {
        Run();
        DataLoss::ShowWith([&] { ++notices; });
        return Data().UserData()->UnlockedBooks;
    };

    for (const auto& damage : {std::function(cutShort), std::function(overwritten)})
    {
        savedTwice();
        damage(file);
        // The previous copy is one save behind, so b is lost but a survives.
        EXPECT_EQ(restarted(), Keys{"a"});
        Files::Flush();
        EXPECT_TRUE(std::filesystem::exists(file)) << "the recovered document is stored again";
    }
    // A recovery from the previous copy is not announced to the player.
    EXPECT_EQ(notices, 0);

    savedTwice();
    cutShort(file);
    // With both copies damaged nothing can be recovered, so the data starts empty and the notice
    // is due.
    cutShort(previous);
    EXPECT_EQ(restarted(), Keys{});
    DataLoss::Report();
    EXPECT_EQ(notices, 1);
    restarted();
    EXPECT_EQ(notices, 1) << "told at the next start again";
}

TEST_F(Catalogue, TheServerListIsKeptForWhenTheDefaultServerIsDown)
{
    LoopbackServer mirror;
    mirror.ServeJson("/db/books/meta", R"({"lastupdate":1})");
    mirror.ServeJson("/db/books/books", R"({"b":{}})");
    server.ServeJson("/db/servers", Json{{"servers", {mirror.Url()}}}.dump());
    // The default server offers no books at stamp 0 and the mirror has b at stamp 1. The first run
    // learns the mirror's address, and the second has only that server to get b from.
    Publish("books", 0, "{}");
    Run();

    server.SetFault(Fault::Refuse);
    Run();
    EXPECT_EQ(MainManager::LibraryManager()->GetBooks()->Books.Keys(), Keys{"b"});
}

} // namespace
} // namespace pelmora::test
