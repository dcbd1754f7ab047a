/*
 * Checks when routines and tasks start, wait, resume and end. Actor offers small coroutines that
 * write to a shared trace, so the text shows the order in which they ran. Routines are stepped by
 * frames, tasks carry results or failures to whoever awaits them, and both end with the object
 * they belong to.
 */
#include "engine/core/Routine.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

#include <thread>

namespace pelmora
{
namespace
{

using CoroutineTest = test::EngineTest;

struct Actor : Component
{
    explicit Actor(std::string& trace) : trace(trace) {}

    // The name is taken by value so that the coroutine keeps its own copy; a reference to a
    // temporary would dangle after the first wait.
    Routine Count(std::string name, int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            trace += name + std::to_string(i) + " ";
            co_await NextFrame();
        }
    }

    Routine Nest()
    {
        // Zero frames means no wait at all, so the "inner" count begins in the same call.
        co_await Count("none", 0);
        co_await Count("inner", 2);
        trace += "outer ";
    }

    Routine Sleep(double seconds)
    {
        co_await Seconds(seconds);
        trace += "awake";
    }

    Task<int> Double(Task<int> input)
    {
        const int value = co_await input;
        trace += "doubled ";
        co_return value * 2;
    }

    std::string& trace;
};

// A free function belongs to no Actor, so it can still report the failure after the Actor is gone.
// The trace must outlive it.
Task<> RecordFailure(Task<int> input, std::string& trace)
{
    try
    {
        co_await input;
    }
    catch (const std::exception& error)
    {
        trace += error.what();
    }
}

TEST_F(CoroutineTest, RoutinesRunAtOnceAndResumeInTheOrderInWhichTheyBeganToWait)
{
    std::string trace;
    Actor& actor = Root().AddChild<Actor>("Actor", trace);
    actor.StartRoutine(actor.Count("a", 3));
    actor.StartRoutine(actor.Nest());
    EXPECT_EQ(trace, "a0 inner0 ");

    // The first frame adds "a1 inner1". In the second, the inner count ends and "outer" follows at
    // once, without a further frame.
    Step(2);

    EXPECT_EQ(trace, "a0 inner0 a1 inner1 a2 outer ");
}

TEST_F(CoroutineTest, HalfASecondIsThirtyFrames)
{
    std::string trace;
    Actor& actor = Root().AddChild<Actor>("Actor", trace);
    actor.StartRoutine(actor.Sleep(0.5));

    // Half a second at 60 frames a second is 30 frames, so after 29 it must still sleep.
    Step(29);
    EXPECT_EQ(trace, "");
    Step();
    EXPECT_EQ(trace, "awake");
}

TEST_F(CoroutineTest, ARoutineEndsWithItsHandleItsHostOrItsObject)
{
    using Ending = std::function<void(Actor & host, Actor & self, RoutineHandle handle)>;
    // Switching the host off ends the routine for good: switching it on again must not resume it.
    const std::vector<Ending> endings{
        [](Actor&, Actor&, RoutineHandle handle) { handle.Stop(); },
        [](Actor& host, Actor&, RoutineHandle) { host.StopAllRoutines(); },
        [](Actor& host, Actor&, RoutineHandle) { host.GetNode().SetActive(false).SetActive(true); },
        [](Actor& host, Actor&, RoutineHandle) { host.GetNode().Destroy(); },
        [](Actor&, Actor& self, RoutineHandle) { self.GetNode().Destroy(); },
    };
    for (const Ending& end : endings)
    {
        std::string trace;
        Actor& host = Root().AddChild<Actor>("Host", trace);
        Actor& self = Root().AddChild<Actor>("Self", trace);
        // One Actor hosts a routine that belongs to another, so the end of either can be tried on
        // its own.
        const RoutineHandle handle = host.StartRoutine(self.Nest());

        end(host, self, handle);
        // More than the two frames that the routine would need to reach "outer".
        Step(5);

        EXPECT_THAT(trace, testing::Not(testing::HasSubstr("outer")));
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(CoroutineTest, WorkerResultsComeBackInALaterFrameAndFinishedTasksContinueInline)
{
    std::string trace;
    Actor& actor = Root().AddChild<Actor>("Actor", trace);
    const auto mainThread = std::this_thread::get_id();
    // Gives 21 only on another thread, so the 42 below also proves where the work ran.
    const Task<int> work = RunOnWorker([mainThread] { return std::this_thread::get_id() == mainThread ? 0 : 21; });
    const Task<int> doubled = actor.Double(work);
    // Holds even if the worker is already finished, because its result is delivered in a later
    // frame.
    EXPECT_FALSE(doubled.IsDone());

    EXPECT_EQ(Await(doubled), 42);
    // The awaited task is done, so Double runs to its end inside the call and the result can be
    // read without a frame.
    EXPECT_EQ(actor.Double(doubled).Result(), 84);
}

TEST_F(CoroutineTest, ATaskEndsWithItsObjectAndItsWaitersAreCancelled)
{
    std::string trace;
    Actor& actor = Root().AddChild<Actor>("Actor", trace);
    const TaskSource<int> source;
    RecordFailure(actor.Double(source.GetTask()), trace);

    actor.GetNode().Destroy();
    Step(2);
    // Comes after the Actor is gone. If Double still resumed, "doubled " would appear in the
    // trace.
    source.Complete(1);

    EXPECT_EQ(trace, "cancelled");
}

TEST_F(CoroutineTest, AFailureReachesItsWaiterOrElseTheLog)
{
    const auto fail = []() -> int { throw std::runtime_error("broken"); };
    std::string trace;
    Await(RecordFailure(RunOnWorker(fail), trace));
    EXPECT_EQ(trace, "broken");

    ExpectFaults(1);
    // Nobody awaits this task, so its error must show up as the one fault announced above.
    RunOnWorker(fail);
    Step(2);
}

} // namespace
} // namespace pelmora
