/*
 * Runs MainTimer against timed waits and checks which callbacks ran, in what order, and what a
 * lost connection does to them. The fixture subscribes its second and minute counters before it
 * initializes the timer. Note makes callbacks that append a mark to one shared string, so the text
 * of that string is the call order.
 */
#include "foundation/MainTimer.h"

#include "content/network/NetworkConnection.h"
#include "support/EngineTest.h"

namespace pelmora::test
{

class Timer : public EngineTest
{
protected:
    Timer()
    {
        timer.EverySecondTime.Subscribe(nullptr, [this] { ++seconds; });
        timer.EveryMinuteTime.Subscribe(nullptr, [this] { ++minutes; });
        timer.Initialize();
    }

    Callback Note(char mark)
    {
        return [this, mark] { calls += mark; };
    }

    static DateTime In(double seconds) { return DateTime::Now().AddSeconds(seconds); }

    MainTimer timer;
    int seconds = 0;
    int minutes = 0;
    std::string calls;
};

TEST_F(Timer, AKeyHasOneDeadline)
{
    timer.Subscribe(MainTimerKeys::EnergyRestore, Note('a'), In(1));
    timer.Subscribe(2, Note('b'), In(2.5));
    EXPECT_FALSE(timer.SubscribeNew(2, Note('c'), In(1)));
    EXPECT_EQ(timer.GetActionDateTime(2), In(2.5));

    // Deadlines are served on whole seconds: b, due at 2.5, runs at 3, between the checks at 2.9
    // and 3.2. The earlier deadline at 1 was replaced, so a never runs.
    Wait(2.9);
    EXPECT_EQ(calls, "");
    Wait(0.3);
    EXPECT_EQ(calls, "b");
    EXPECT_FALSE(timer.Unsubscribe(2));
    EXPECT_EQ(timer.GetActionDateTime(2), DateTime::MinValue());
}

TEST_F(Timer, EverythingThatIsDueRunsInOneTick)
{
    const auto rearm = [this] {
        timer.Unsubscribe(3);
        // Key 0 is re-armed in the past and runs again within the same tick, after b and c. Key 5,
        // due at this very moment, does not.
        timer.Subscribe(0, Note('d'), In(-1));
        timer.Subscribe(5, Note('x'), In(0));
    };
    timer.Subscribe(0, rearm, In(-1));
    timer.Subscribe(1, Note('b'), In(-1));
    timer.Subscribe(2, Note('c'), In(-9));
    timer.Subscribe(3, Note('x'), In(-1));
    timer.Subscribe(4, nullptr, In(-1));
    EXPECT_EQ(calls, "");

    Wait(1.5);
    EXPECT_EQ(calls, "bcd");
    EXPECT_FALSE(timer.ExistSubscription(4));
}

TEST_F(Timer, StandsStillWhileTheConnectionIsLost)
{
    Wait(30.5);
    timer.Subscribe(0, Note('a'), In(5));
    NetworkConnection::OnInternetDisconnected.Raise();
    Wait(40);
    EXPECT_EQ(seconds, 30);
    EXPECT_EQ(calls, "");

    NetworkConnection::OnInternetConnected.Raise();
    Wait(29);
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(minutes, 0);
    // 30.5 seconds before the loss and 29 after it make 59.5, so this second completes the minute.
    // The 40 seconds offline do not count.
    Wait(1);
    EXPECT_EQ(minutes, 1);
}

} // namespace pelmora::test
