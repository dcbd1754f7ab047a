#include "engine/core/Task.h"
#include "engine/io/Http.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <thread>

namespace pelmora::test
{
namespace
{

/// Longer than the simulator gives an answer that has gone silent midway.
constexpr std::chrono::milliseconds LongWork(2500);

using SimulatorTest = EngineTest;

// On a busy machine a server may work on an answer, and a worker on its job, for seconds. If the game's clock ran on
// meanwhile, its own limits would end what is only slow, and a run would depend on the machine's speed.
TEST_F(SimulatorTest, AFrameWaitsForWorkUnderWayHoweverLongButNotForAnAnswerThatStalls)
{
    LoopbackServer server;
    server.ServeRest([](const std::string&) {
        std::this_thread::sleep_for(LongWork);
        return LoopbackServer::Answer{"drawn"};
    });
    server.ServeBytes("/stalls", Bytes(1000, 1));
    server.SetFault(LoopbackServer::Fault::Stall, "/stalls");

    const Task<HttpResponse> slow = Http::Get(server.Url("/slow"));
    const Task<HttpResponse> stalled = Http::Get(server.Url("/stalls"));
    const Task<int> work = RunOnWorker([] {
        std::this_thread::sleep_for(LongWork);
        return 1;
    });
    Step();
    ASSERT_TRUE(slow.IsDone());
    EXPECT_EQ(slow.Result().BodyText(), "drawn");
    EXPECT_TRUE(work.IsDone());
    EXPECT_FALSE(stalled.IsDone());

    // Once it has been given up on, the frames go on without waiting for it, rather than until its own limit ends it.
    Step(3);
    EXPECT_FALSE(stalled.IsDone());
}

} // namespace
} // namespace pelmora::test
