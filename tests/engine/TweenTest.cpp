/*
 * Plays tweens and sequences on one node and compares where the node is and which callbacks have
 * run after set amounts of game time. Callbacks add words to a shared trace, so one string shows
 * both their order and how often each ran. Slides are linear, which lets a position be worked out
 * from the time alone. The last test needs no engine and samples the easing curves directly.
 */
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "support/EngineTest.h"

namespace pelmora
{
namespace
{

struct TweenTest : test::EngineTest
{
    Callback Note(std::string word)
    {
        return [this, word] { trace += word + " "; };
    }

    Tween SlideTo(float x, float seconds) { return Animate::MoveX(*node, x, seconds).SetEase(Ease::Linear); }
    float X() const { return node->Position().x; }

    Ref<Node> node = Root().AddChild("Node");
    std::string trace;
};

TEST_F(TweenTest, ASequencePlaysItsStepsOnOneTimeLine)
{
    // The slide takes 0 to 1 s with the scaling beside it until 0.5, the pause lasts to 1.5 and
    // the inner sequence to 2.5. The second OnComplete adds to the first and does not replace it.
    Sequence(&Root())
        .AppendCallback(Note("begin"))
        .Append(SlideTo(100, 1))
        .Join(Animate::Scale(*node, 2, 0.5f).OnComplete(Note("scaled")))
        .AppendInterval(0.5f)
        .Append(Sequence(&Root()).Append(SlideTo(0, 1)).OnComplete(Note("inner")))
        .InsertCallback(0.75f, Note("inserted"))
        .OnComplete(Note("end"))
        .OnComplete(Note("again"));
    EXPECT_EQ(trace, "");

    Wait(0.5);
    EXPECT_NEAR(X(), 50, 0.01);
    EXPECT_EQ(trace, "begin scaled ");
    // At 1.75 s the inner slide has done a quarter of its way from 100 to 0.
    Wait(1.25);
    EXPECT_NEAR(X(), 75, 0.01);
    Wait(0.75);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(trace, "begin scaled inserted inner end again ");
}

TEST_F(TweenTest, EachWayOfEndingRunsItsOwnCallbacks)
{
    // Completing runs the steps still ahead, completing silently skips them but still reports the
    // end, and killing leaves the node halfway.
    const std::tuple<void (Tween::*)() const, float, std::string> cases[]{
        {&Tween::Complete, 100, "step complete finally "},
        {&Tween::CompleteSilently, 100, "complete finally "},
        {&Tween::Kill, 50, "finally "},
    };
    for (const auto& [end, x, expected] : cases)
    {
        trace.clear();
        node->SetX(0);
        const Sequence sequence = Sequence(&Root()).Append(SlideTo(100, 1)).AppendCallback(Note("step"));
        sequence.OnComplete(Note("complete")).Finally(Note("finally"));
        Wait(0.5);

        (sequence.*end)();
        // An ended sequence ignores this: after Kill the node stays at 50, and no word appears
        // twice.
        sequence.Complete();
        Wait(1);

        EXPECT_NEAR(X(), x, 0.01);
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(TweenTest, LoopsRestartOrTurnBack)
{
    Sequence(&Root()).Append(SlideTo(100, 0.5f)).AppendCallback(Note("round")).SetLoops(3);
    // Two rounds of 0.5 s are over and the third is half done.
    Wait(1.25);
    EXPECT_NEAR(X(), 50, 0.01);
    Wait(1);
    EXPECT_EQ(trace, "round round round ");

    Sequence(&Root()).Append(SlideTo(200, 0.5f)).Append(SlideTo(400, 0.5f)).SetLoops(2, LoopType::Yoyo);
    // The way there, 100 to 200 to 400, takes 1 s. A quarter second back is halfway from 400 to
    // 200, hence 300.
    Wait(1.25);
    EXPECT_NEAR(X(), 300, 0.01);
    Wait(0.5);
    EXPECT_NEAR(X(), 150, 0.01);
    Wait(1);
    EXPECT_EQ(X(), 100);
}

TEST_F(TweenTest, EmptyAndEndlessSequencesComplete)
{
    Sequence(&Root()).OnComplete(Note("empty"));
    const Sequence endless = Sequence(&Root()).Append(SlideTo(100, 0.1f).SetLoops(Tween::Forever));
    endless.SetLoops(Tween::Forever).OnComplete(Note("endless"));
    Wait(0.25);
    EXPECT_NEAR(X(), 50, 0.01);

    // An endless tween has no last round to wait for, so completing puts the node at the end value
    // of the round.
    endless.Complete();

    EXPECT_EQ(X(), 100);
    EXPECT_EQ(trace, "empty endless ");
}

TEST_F(TweenTest, ACallbackMayCompleteItsOwnSequence)
{
    const Sequence sequence(&Root());
    // The callback ends the sequence while it is being played. The steps after it must still run,
    // and once each.
    sequence.AppendCallback([&] { sequence.Complete(); }).Append(SlideTo(100, 1)).AppendCallback(Note("step"));
    sequence.OnComplete(Note("end"));

    Step();

    EXPECT_EQ(X(), 100);
    EXPECT_EQ(trace, "step end ");
}

TEST_F(TweenTest, ATweenDiesWithItsTargetAndItsSequenceGoesOn)
{
    Animate::Scale(*node, 2, 1).OnComplete(Note("alone"));
    Sequence(&Root()).Append(SlideTo(100, 1).OnComplete(Note("step"))).OnComplete(Note("sequence"));
    Wait(0.5);

    // The tweens on the node end without their OnComplete. The sequence belongs to the root and
    // runs on to its own.
    node->Destroy();
    Wait(1);

    EXPECT_EQ(trace, "sequence ");
}

TEST(Ease, EveryCurveIsContinuousFromZeroToOne)
{
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease)
    {
        float previous = 0;
        for (int step = 0; step <= 2000; ++step)
        {
            const float value = Evaluate(static_cast<Ease>(ease), step / 2000.0f);
            // The first sample is compared with 0, so this also checks the start. Samples lie
            // 0.0005 apart, so a larger difference than 0.04 is a jump.
            ASSERT_NEAR(value, previous, 0.04) << "ease " << ease << " at " << step;
            previous = value;
        }
        EXPECT_EQ(previous, 1);
    }
}

} // namespace
} // namespace pelmora
