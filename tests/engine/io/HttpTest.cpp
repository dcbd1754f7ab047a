/*
 * Runs real requests against a loopback server owned by the fixture, so each test starts with a
 * new server that offers the same body at /file. A request comes back as a pending task, and Await
 * runs the work posted to the main thread until that task is done, then takes its result. Tests
 * that need a request in flight first wait for a sign of it, such as progress or the server's
 * count, before they act on it.
 */
#include "engine/io/Http.h"
#include "engine/core/Statics.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <thread>

namespace pelmora::test
{
namespace
{

using Fault = LoopbackServer::Fault;

class HttpTest : public testing::Test
{
protected:
    void SetUp() override { _server.Serve("/file", {.body = _content}); }
    void TearDown() override { ResetStatics(); }

    // Gives up silently after 30,000 sleeps of at least 1 ms, so after 30 seconds or more; the
    // caller's own checks have to notice.
    static void RunUntil(const std::function<bool()>& done)
    {
        for (int tries = 0; tries < 30'000 && !done(); ++tries)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            MainThread::RunPosted();
        }
    }

    static HttpResponse Await(Task<HttpResponse> request)
    {
        // Even an empty address or a cancelled request has to finish later, not inside the call
        // that caused it.
        EXPECT_FALSE(request.IsDone());
        RunUntil([&] { return request.IsDone(); });
        return request.Result();
    }

    void Redirect(const std::string& path, std::string target)
    {
        _server.Serve(path, {.status = 302, .headers = {{"Location", std::move(target)}}});
    }

    const std::string _content = std::string(400'000, 'x');
    LoopbackServer _server;
};

TEST_F(HttpTest, FollowsARedirectAndCarriesHeadersBothWays)
{
    Redirect("/moved", "/file");
    const HttpResponse response = Await(Http::Get(_server.Url("/moved"), {.headers = {{"X-Test", "yes"}}}));
    EXPECT_EQ(response.error, "");
    EXPECT_TRUE(response.BodyText() == _content);
    EXPECT_EQ(response.Header("Content-Type"), "application/octet-stream");
    // The headers are those of the final answer, so the redirect's own Location must not show
    // through.
    EXPECT_EQ(response.Header("Location"), "");
    EXPECT_EQ(_server.LastHeader("X-Test"), "yes");
}

TEST_F(HttpTest, EveryFaultEndsAsAFailure)
{
    Redirect("/local", "file:///etc/passwd");
    Redirect("/circle", "/circle");
    for (const std::string& url : {_server.Url("/missing"), _server.Url("/local"), _server.Url("/circle"),
                                   LoopbackServer::DeadUrl(), std::string("file:///etc/passwd"), std::string()})
        EXPECT_FALSE(Await(Http::Get(url)).Succeeded()) << url;
    // The limit is 399,999 bytes for a body of 400,000, so a single byte too many has to fail.
    EXPECT_FALSE(Await(Http::Get(_server.Url("/file"), {.maxBytes = _content.size() - 1})).Succeeded());

    for (const Fault fault : {Fault::Refuse, Fault::Stall, Fault::Truncate})
    {
        _server.SetFault(fault);
        const HttpResponse response =
            Await(Http::Get(_server.Url("/file"), {.stallLimit = std::chrono::milliseconds(200)}));
        EXPECT_FALSE(response.Succeeded());
        EXPECT_TRUE(response.body.empty());
    }
}

TEST_F(HttpTest, ASlowRequestReportsProgressAndHoldsUpNoOther)
{
    std::vector<float> shares;
    _server.SetFault(Fault::Stall, "/file");
    _server.ServeJson("/quick", "{}");
    const auto slow = Http::Get(_server.Url("/file"), {.onProgress = [&](float share) { shares.push_back(share); }});
    RunUntil([&] { return !shares.empty(); });
    EXPECT_EQ(Await(Http::Get(_server.Url("/quick"))).BodyText(), "{}");
    // The server still stalls /file here, so its progress must not have passed one half.
    EXPECT_LE(shares.back(), 0.5f);

    _server.SetFault(Fault::None, "/file");
    EXPECT_TRUE(Await(slow).Succeeded());
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    EXPECT_EQ(shares.back(), 1);
}

TEST_F(HttpTest, CancellingGoingOfflineAndShuttingDownEndRequestsInFlight)
{
    _server.SetFault(Fault::Stall);
    CancellationSource cancellation;
    const auto cancelled = Http::Get(_server.Url("/file"), {.cancellation = cancellation.Token()});
    const auto cutOff = Http::Get(_server.Url("/file"));
    // Both requests must be under way before one is cancelled. The count adds up over the test,
    // hence 3 further down.
    RunUntil([&] { return _server.RequestCount("/file") == 2; });
    cancellation.Cancel();
    EXPECT_TRUE(Await(cancelled).cancelled);
    Http::SetOffline(true);
    EXPECT_FALSE(Await(cutOff).Succeeded());

    Http::SetOffline(false);
    const auto abandoned = Http::Get(_server.Url("/file"));
    RunUntil([&] { return _server.RequestCount("/file") == 3; });
    Http::Shutdown();
    MainThread::RunPosted();
    // Shutdown drops the request without finishing its task, so Await would run into its limit
    // here.
    EXPECT_FALSE(abandoned.IsDone());
}

TEST_F(HttpTest, ResolvesReferences)
{
    EXPECT_EQ(Http::Resolve("https://example.com", "/db/"), "https://example.com/db/");
    EXPECT_EQ(Http::Resolve("https://example.com/db/", "levels/a%20b"), "https://example.com/db/levels/a%20b");
    EXPECT_FALSE(Http::Resolve("example.com", "/db/"));
}

} // namespace
} // namespace pelmora::test
