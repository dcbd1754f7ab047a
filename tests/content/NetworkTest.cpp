/*
 * Checks which server a request ends at and when a change of connection is announced. Each of
 * three loopback servers answers with its own number, as the timestamp of a document or the fill
 * byte of a file, so Document() and File() can return the number of the server that answered. Both
 * go through one client and share its current server. The connectivity test instead logs each
 * event together with the connection flag at that moment.
 */
#include "ContentTest.h"

#include "content/documents/MetaInfo.h"
#include "content/network/NetworkConnection.h"
#include "content/network/ServerDataManager.h"
#include "platform/services/Reachability.h"

namespace pelmora::test
{
namespace
{

using Fault = LoopbackServer::Fault;

/// Three servers whose answers tell which one gave them. The second is the default.
class FailOver : public EngineTest
{
public:
    FailOver()
    {
        for (int number = 0; number < 3; ++number)
        {
            servers[number].ServeJson("/db/meta", Json{{"lastupdate", number}}.dump());
            servers[number].ServeBytes("/db/file", Bytes(1000, number));
        }
        // Two unusable entries stand before servers[0] in the list, so a fail-over from the
        // default has to get past them.
        config.DefaultServer = servers[1].Url();
        client.SetServers(
            {"not an address", LoopbackServer::DeadUrl(), servers[0].Url(), servers[1].Url(), servers[2].Url()});
    }

    // Which server answered; -1 for none.
    std::int64_t Document()
    {
        const auto result = Await(client.GetServerVersion<MetaInfo>("meta", 42, {}));
        return result.Success && result.Data->Version == 42 ? result.Data->Timestamp : -1;
    }

    int File()
    {
        // A body of another length counts as no answer, so a shortened file cannot pass for a
        // served one.
        const auto result = Await(client.GetServerBinaryFile("file", {}));
        return result.Success && result.Data.size() == 1000 ? result.Data.front() : -1;
    }

    std::array<LoopbackServer, 3> servers;
    GameConfig config;
    ServerDataManager client{config};
};

class FailOverFrom : public FailOver, public testing::WithParamInterface<Fault>
{};

TEST_P(FailOverFrom, TheNextServerInTheListTakesOverAndStaysCurrent)
{
    EXPECT_EQ(Document(), 1);
    servers[1].SetFault(GetParam());
    EXPECT_EQ(Document(), 0);

    // servers[1] works again, yet File() still goes to servers[0]: the choice made by a document
    // request holds for files too, until that server fails.
    servers[1].SetFault(Fault::None);
    EXPECT_EQ(File(), 0);
    servers[0].SetFault(GetParam());
    EXPECT_EQ(File(), 1);
    EXPECT_EQ(servers[2].Requests(), Keys{});
}

INSTANTIATE_TEST_SUITE_P(Faults, FailOverFrom,
                         testing::Values(Fault::Refuse, Fault::Error, Fault::Stall, Fault::Truncate));

TEST_F(FailOver, AWebPageIsNeitherAFileNorADocument)
{
    for (const char* path : {"/db/meta", "/db/file"})
    {
        // The page is as long as the real file, so its size cannot give it away. The two content
        // types differ in the case of their letters and must be treated alike.
        servers[0].Serve(path, {std::string(1000, '<'), "text/html; Charset=UTF-8"});
        servers[1].Serve(path, {std::string(1000, '<'), "text/html; charset=utf-8"});
    }
    EXPECT_EQ(File(), 2);
    servers[2].SetFault(Fault::Error);
    EXPECT_EQ(Document(), -1);
    EXPECT_EQ(File(), -1);
}

TEST_F(FailOver, ACancelledRequestTriesNoOtherServer)
{
    CancellationSource source;
    const auto request = client.GetServerBinaryFile("file", source.Token());
    source.Cancel();
    EXPECT_FALSE(Await(request).Success);
    // servers[0] is where a failed request would go next; a cancel must not count as such a
    // failure.
    EXPECT_EQ(servers[0].Requests(), Keys{});
}

TEST_F(FailOver, EveryRequestGoesBelowAServerInAFolder)
{
    LoopbackServer site;
    site.ServeJson("/games/pelmora/db/meta", Json{{"lastupdate", 7}}.dump());
    site.ServeBytes("/games/pelmora/db/file", Bytes(1000, 7));
    // With or without the final slash, requests must land on the two paths served above; a doubled
    // or missing slash would not match them.
    for (const std::string& folder : {site.Url("/games/pelmora"), site.Url("/games/pelmora/")})
    {
        // As the default server, and as a server of the list while the default one is down.
        for (const bool listed : {false, true})
        {
            GameConfig settings;
            settings.DefaultServer = listed ? LoopbackServer::DeadUrl() : folder;
            ServerDataManager servers(settings);
            if (listed)
                servers.SetServers({folder});
            const auto document = Await(servers.GetServerVersion<MetaInfo>("meta", 0, {}));
            const auto file = Await(servers.GetServerBinaryFile("file", {}));
            EXPECT_TRUE(document.Success && document.Data->Timestamp == 7) << folder << listed;
            EXPECT_TRUE(file.Success && file.Data.size() == 1000) << folder << listed;
        }
    }
}

using Connectivity = EngineTest;

TEST_F(Connectivity, ChangesAreAnnouncedAtThePollAndBeforeTheFlagMoves)
{
    Keys heard;
    // Records the flag as it is while the handler runs: "up from offline" means the event came
    // before the flag changed.
    const auto hear = [&](std::string what) {
        heard.push_back(what + (NetworkConnection::IsConnected() ? " from online" : " from offline"));
    };
    NetworkConnection connection;
    NetworkConnection::OnInternetConnected.Subscribe(&connection, [&] { hear("up"); });
    NetworkConnection::OnInternetDisconnected.Subscribe(&connection, [&] { hear("down"); });
    auto& device = platform::Use<platform::Reachability>();

    platform::Options().server = "http://127.0.0.1:1";
    connection.Initialize();
    device.Force(false);
    // The loss is still unannounced after 4.5 seconds; the next second brings the poll that
    // reports it.
    Wait(4.5);
    EXPECT_EQ(heard, Keys{"up from offline"});
    Wait(1);

    connection.Dispose();
    device.Force(true);
    // Long enough for further polls, but after Dispose none may report the return, so the flag
    // stays false.
    Wait(11);
    EXPECT_EQ(heard, (Keys{"up from offline", "down from online"}));
    EXPECT_FALSE(NetworkConnection::IsConnected());
}

} // namespace
} // namespace pelmora::test
