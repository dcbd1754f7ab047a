/*
 * Exercises waiting, per-frame updates and queued calls by letting game time or frames pass and
 * then looking at what has run. Notes and tick counts record the order. The tests centre on
 * changes made while work is under way: cancelling a wait, altering the set of updatables during a
 * pass, or clearing a queue that has started.
 */
#include "foundation/dormant/routines/AsyncCaller.h"
#include "foundation/dormant/routines/GlobalRoutineManager.h"
#include "foundation/dormant/routines/RoutineCaller.h"
#include "foundation/routines/FrameUpdater.h"
#include "foundation/routines/OnceOnScene.h"
#include "foundation/routines/TaskHelper.h"
#include "support/EngineTest.h"

namespace pelmora::test
{

using Routines = EngineTest;

namespace
{

// The routine keeps the bare pointer across its wait, so the string must outlive it.
Routine NoteAfter(double seconds, std::string* notes, char mark)
{
    co_await Seconds(seconds);
    *notes += mark;
}

struct Ticker : IFrameUpdatable
{
    void Tick() override
    {
        // Counted before the callback, so an updatable that removes itself still has this tick on
        // record.
        ++ticks;
        CallOnce(onFirstTick);
    }

    int ticks = 0;
    Callback onFirstTick;
};

} // namespace

TEST_F(Routines, WaitsEndOnTimeOrByCancellation)
{
    CancellationSource source;
    const Task<> timed = TaskHelper::WaitTime(0.5f);
    const Task<> endless = TaskHelper::WaitWhile([] { return true; }, source.Token());
    EXPECT_TRUE(TaskHelper::WaitTime(0.0005f).IsDone());

    Wait(0.4);
    EXPECT_FALSE(timed.IsDone());
    source.Cancel();
    Wait(0.15);
    EXPECT_TRUE(timed.IsDone());
    EXPECT_THROW(endless.Result(), Cancelled);
    // A condition that already holds wins over a cancelled token, so this wait ends normally.
    EXPECT_NO_THROW(TaskHelper::WaitUntil([] { return true; }, source.Token()).Result());
}

TEST_F(Routines, UpdatablesMayComeAndGoDuringAPass)
{
    Ticker leaving, staying, joining;
    leaving.onFirstTick = [&] {
        FrameUpdater::Instance().Remove(&leaving);
        FrameUpdater::Instance().Add(&joining);
    };
    FrameUpdater::Instance().Add(&leaving);
    FrameUpdater::Instance().Add(&staying);

    // The joining ticker is reached in the very pass that adds it, hence three ticks. The leaving
    // one gets none after its first.
    Step(3);
    EXPECT_EQ(std::tuple(leaving.ticks, staying.ticks, joining.ticks), std::tuple(1, 3, 3));
}

TEST_F(Routines, ASecondOnceOnSceneLeavesTheFirstAlone)
{
    std::string notes;
    const Ref<OnceOnScene> first = Root().AddChild<OnceOnScene>("First");
    OnceOnScene::PublicStartRoutine(NoteAfter(0.1, &notes, 'a'));
    // The second instance removes itself. It must not stop the routine started earlier, which is
    // still waiting to write its mark.
    const Ref<OnceOnScene> second = Root().AddChild<OnceOnScene>("Second");

    Wait(0.2);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(notes, "a");
}

TEST_F(Routines, AGroupOfRoutinesWaitsForTheSlowestBeforeIt)
{
    std::string notes;
    RoutineCaller caller(GlobalRoutineManager::Instance(), true);
    // The joined a starts together with b and ends first, at 0.1 seconds. Although c has no delay
    // of its own, it waits for b at 0.5.
    caller.Append(NoteAfter(0.5, &notes, 'b')).Join(NoteAfter(0.1, &notes, 'a')).Append(NoteAfter(0, &notes, 'c'));
    Wait(1);
    EXPECT_EQ(notes, "abc");
}

TEST_F(Routines, OnlyWorkerGroupsOfActionsCanBeJoined)
{
    std::atomic<int> done = 0;
    const Callback count = [&done] { ++done; };
    AsyncCaller caller(false);
    caller.Append(count, true).Join(count, false).Join([] { throw 1; }, true).Join(count, true);

    Await(caller.StartCall());
    EXPECT_EQ(done, 1);
    // One call does not empty the queue: the count stands at 1 after the first and at 3 after this
    // one. The action that throws prevents none of the three counts and its exception does not
    // come out of Await.
    Await(caller.StartCall());
    EXPECT_EQ(done, 3);

    const Task<> cleared = caller.Append(count, true).StartCall();
    // A started call whose queue is cleared still completes, without running the action, so
    // awaiting it cannot hang.
    caller.ClearQueue();
    Await(cleared);
    EXPECT_EQ(done, 3);
}

} // namespace pelmora::test
