/*
 * Runs a loop that waits a second, raises the second and minute events and then runs the callbacks
 * whose deadlines have passed. The network events only set a flag, and while it is set the loop
 * goes on waiting but skips all of that. Deadlines are clock times, so those that pass during a
 * pause come due in the first tick after it.
 */
#include "foundation/MainTimer.h"

#include "app/MainManager.h"
#include "content/network/NetworkConnection.h"
#include "engine/core/Log.h"

namespace pelmora
{

namespace
{
constexpr int SECONDS_IN_MINUTE = 60;
}

void MainTimer::Initialize()
{
    NetworkConnection::OnInternetConnected.Subscribe(this, [this] { _isPaused = false; });
    NetworkConnection::OnInternetDisconnected.Subscribe(this, [this] { _isPaused = true; });
    MainManager::RoutineHost().StartRoutine(Tick());
}

void MainTimer::Subscribe(Key key, Callback action, DateTime deadline)
{
    // Keeps one entry per key, which the lookups below rely on.
    Unsubscribe(key);
    _subscribes.push_back({key.id, std::move(action), deadline});
}

bool MainTimer::SubscribeNew(Key key, Callback action, DateTime deadline)
{
    if (ExistSubscription(key))
        return false;
    Subscribe(key, std::move(action), deadline);
    return true;
}

bool MainTimer::Unsubscribe(Key key)
{
    return std::erase_if(_subscribes, [key](const TimeCall& entry) { return entry.Id == key.id; }) > 0;
}

bool MainTimer::ExistSubscription(Key key) const
{
    return std::ranges::count(_subscribes, key.id, &TimeCall::Id) > 0;
}

DateTime MainTimer::GetActionDateTime(Key key) const
{
    const auto found = std::ranges::find(_subscribes, key.id, &TimeCall::Id);
    return found == _subscribes.end() ? DateTime::MinValue() : found->CallTime;
}

Routine MainTimer::Tick()
{
    for (int seconds = 0;;)
    {
        co_await Seconds(1);
        if (_isPaused)
            continue;

        EverySecondTime.Raise();
        // Counts unpaused ticks: the 60th takes it from 59 to 0, and a pause leaves it as it is.
        seconds = (seconds + 1) % SECONDS_IN_MINUTE;
        if (seconds == 0)
            EveryMinuteTime.Raise();
        RunDueCalls();
    }
}

void MainTimer::RunDueCalls()
{
    // A callback that keeps arming itself in the past must not hang the frame; the rest waits for the next tick.
    constexpr int MaxCallsInTick = 10'000;

    const DateTime now = DateTime::Now();
    for (int calls = 0; calls < MaxCallsInTick; ++calls)
    {
        // Searches afresh each round, because a callback may change the list. Calls run in list
        // order, not by deadline.
        const auto due = std::ranges::find_if(_subscribes, [now](const auto& entry) { return entry.CallTime < now; });
        if (due == _subscribes.end())
            return;
        const Callback action = std::move(due->Call);
        // Erased before the call, so that a callback can subscribe its own key again and keep the
        // new entry.
        _subscribes.erase(due);
        Log::Contain("timer deadline", [&action] { Call(action); });
    }
}

} // namespace pelmora
