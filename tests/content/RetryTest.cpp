/*
 * Checks how failed catalogue and configuration requests are repeated: after growing delays, or at
 * once when the connection or the game comes back. Each test sets a fault on the server, runs
 * FirstStart and lets time pass with Wait, then compares request counts and the summary from
 * Arrived(). The delay begins at 5 seconds and doubles up to 300, so tries fall 5, 15, 35, 75,
 * 155, 315 and 615 seconds after the first failure. The waits in the tests are chosen around these
 * times.
 */
#include "ContentTest.h"

#include "content/documents/BooksInfo.h"
#include "content/documents/CategoriesModel.h"
#include "content/documents/EventsModel.h"
#include "content/remote/AppServicesManager.h"
#include "content/remote/RemoteConfigManager.h"

namespace pelmora::test
{
namespace
{

using Fault = LoopbackServer::Fault;

/// A whole catalogue: eight pages, collections, an event, categories and a server list.
class Retries : public ContentTest
{
public:
    static constexpr int Pages = 8;

    Retries()
    {
        for (int page = 0; page < Pages; ++page)
            Publish(page, 10, Pictures({fmt::format("p{}", page)}, 100 - page));
        Publish("books", 5, R"({"b":{"key":"b"}})");
        Publish("events", 5, R"({"e":{"start_date":"2026-03-01", "end_date":"2026-04-01"}})");
        Publish("categories", 5, R"({"c":{"prior":1}})");
        server.ServeJson("/db/servers", Json{{"servers", {server.Url()}}}.dump());
        server.ServeJson("/config.json", R"({"coins_count": 7})");
    }

    /// What of the catalogue has arrived, one letter each: pages, servers, books, events, categories.
    std::string Arrived()
    {
        // Each page holds one picture, so the number of keys is the number of pages that arrived.
        std::string arrived = fmt::format("{}", LibraryKeys().size());
        arrived += std::filesystem::exists(Downloaded(Config().ServersFileName)) ? "s" : "-";
        arrived += MainManager::LibraryManager()->GetBooks() ? "b" : "-";
        arrived += Data().EventsData() ? "e" : "-";
        arrived += Data().CategoriesData() ? "c" : "-";
        return arrived;
    }

    /// A first start with the remote configuration, up to the end of its update's starts.
    void FirstStart()
    {
        Start();
        AppServicesManager::Initialize();
        RemoteConfigManager::Initialize();
        Update();
    }

    static constexpr std::string_view Everything = "8sbec";
};

class OneFailureOf : public Retries, public testing::WithParamInterface<const char*>
{};

TEST_P(OneFailureOf, IsMendedFiveSecondsLaterByOneMoreRequest)
{
    // Only the first request for this path fails, so the second, if it is made, succeeds.
    server.SetFaultFor(1, Fault::Error, GetParam());
    FirstStart();
    EXPECT_NE(Arrived(), Everything);
    EXPECT_EQ(server.RequestCount(GetParam()), 1);

    // FirstStart has already used part of the five seconds, so the retry falls between the second
    // and the fourth second counted here.
    Wait(2);
    EXPECT_EQ(server.RequestCount(GetParam()), 1) << "retried too soon";
    Wait(2);
    EXPECT_EQ(Arrived(), Everything);
    EXPECT_EQ(server.RequestCount(GetParam()), 2);
    Wait(600);
    EXPECT_EQ(server.RequestCount(GetParam()), 2) << "retried what had arrived";
}

INSTANTIATE_TEST_SUITE_P(Requests, OneFailureOf,
                         testing::Values("/db/pages/index", "/db/pages/2", "/db/servers", "/db/books/meta",
                                         "/db/books/books", "/db/events/meta", "/db/events/events",
                                         "/db/categories/meta", "/db/categories/categories"));

TEST_F(Retries, TheRemoteConfigurationIsFetchedAgainUntilItArrives)
{
    // With two failures the third request comes 5 + 10 = 15 seconds after the first one failed,
    // within the 20 waited below.
    server.SetFaultFor(2, Fault::Error, "/config.json");
    FirstStart();
    EXPECT_EQ(RemoteConfigManager::GetInt(RemoteKey::coins_count), 100);
    EXPECT_TRUE(RemoteConfigManager::IsFetched()) << "the start-up does not wait for the retries";
    Wait(20);
    EXPECT_EQ(RemoteConfigManager::GetInt(RemoteKey::coins_count), 7);
    EXPECT_EQ(server.RequestCount("/config.json"), 3);
}

TEST_F(Retries, AServerThatFailsOneRequestInFiveGivesTheWholeCatalogueWithinFiveMinutes)
{
    server.SetFaultOneIn(5, Fault::Error);
    FirstStart();
    // Which requests fail depends on the order in which they come, which the machine decides.
    EXPECT_TRUE(WaitUntil([this] { return Arrived() == Everything; }, 300)) << Arrived();
    EXPECT_EQ(RemoteConfigManager::GetInt(RemoteKey::coins_count), 7);
}

TEST_F(Retries, AServerDownForAMinuteIsAskedLessAndLessOftenAndThenGivesEverything)
{
    server.SetFault(Fault::Refuse);
    FirstStart();
    // Drops the requests of the start-up itself, so that only retries are counted.
    server.ClearRequests();
    Wait(60);
    // After 5, 15 and 35 seconds of the first failure.
    EXPECT_EQ(server.RequestCount("/db/pages/index"), 3);

    server.SetFault(Fault::None);
    // The gap after the try at 35 seconds is 40, so the fourth is due at about 75, inside this
    // limit.
    EXPECT_TRUE(WaitUntil([this] { return Arrived() == Everything; }, 30)) << Arrived();
    EXPECT_EQ(server.RequestCount("/db/pages/index"), 4);
    EXPECT_EQ(RemoteConfigManager::GetInt(RemoteKey::coins_count), 7);
}

TEST_F(Retries, TheDelayStopsGrowingAtFiveMinutes)
{
    server.SetFault(Fault::Error);
    FirstStart();
    // The count covers the 900 seconds after this wait. With the gap held at 300, tries at about
    // 1215, 1515 and 1815 fall into it; doubling without end would leave only one, at about 1275.
    Wait(1200);
    server.ClearRequests();
    Wait(900);
    EXPECT_EQ(server.RequestCount("/db/pages/index"), 3);
}

TEST_F(Retries, WhatFailedIsAskedForAtOnceWhenTheConnectionComesBack)
{
    server.SetFault(Fault::Error);
    FirstStart();
    Wait(60);
    // The server recovers before the connection goes, so only being offline holds the requests
    // back for the next 600 seconds.
    server.SetFault(Fault::None);
    SetOnline(false);
    Wait(600);
    EXPECT_EQ(Arrived().substr(1), "----") << "nothing is asked for offline";

    SetOnline(true);
    Wait(1);
    EXPECT_EQ(Arrived(), Everything);
    EXPECT_EQ(RemoteConfigManager::GetInt(RemoteKey::coins_count), 7);
}

TEST_F(Retries, WhatFailedIsAskedForAtOnceWhenTheGameComesBackFromTheBackground)
{
    server.SetFault(Fault::Error, "/db/pages/");
    FirstStart();
    // By now the tries up to 315 seconds have failed and the gap has reached five minutes, with
    // the next try due at about 615. Arrival within one second of Resume therefore shows that the
    // return itself starts the requests.
    Wait(400);
    server.SetFault(Fault::None, "/db/pages/");
    Pause();
    Wait(3600);
    Resume();
    Wait(1);
    EXPECT_EQ(Arrived(), Everything);
}

TEST_F(Retries, WhatWasStoredStaysAndTheNextStartAsksOnlyForWhatIsMissing)
{
    server.SetFault(Fault::Error, "/db/pages/3");
    FirstStart();
    Wait(30);
    // One page that keeps failing does not hold back the other seven.
    EXPECT_EQ(LibraryKeys().size(), 7u);

    server.SetFault(Fault::None, "/db/pages/3");
    Start();
    Update();
    EXPECT_EQ(LibraryKeys().size(), 8u);
    // The index is asked for again, but of the pages only the one that is not stored; the order of
    // the two requests is checked as well.
    EXPECT_EQ(TakeRequests("/db/pages/"), (Keys{"index", "3"}));
}

} // namespace
} // namespace pelmora::test
