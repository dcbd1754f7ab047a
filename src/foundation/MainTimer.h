#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace pelmora
{

enum class MainTimerKeys
{
    LifeRestore,
    LifeUnlimitedFinished,
    EnergyRestore,
    EnergyUnlimitedFinished
};

/// The app's one-second clock, with keyed callbacks that run once the local time has passed their deadline.
/// It stands still from the moment the connection is lost until it is back.
class MainTimer : public virtual Object
{
public:
    /// A number or one of `MainTimerKeys`.
    struct Key
    {
        Key(int number) : id(number) {}
        Key(MainTimerKeys key) : id(static_cast<int>(key)) {}
        int id;
    };

    Event<> EverySecondTime;
    Event<> EveryMinuteTime;

    void Initialize();

    /// Replaces the key's deadline. `action` is never called from here, even when `deadline` has passed.
    void Subscribe(Key key, Callback action, DateTime deadline);
    /// Does nothing, and returns false, when the key has a deadline.
    bool SubscribeNew(Key key, Callback action, DateTime deadline);
    bool Unsubscribe(Key key);
    bool ExistSubscription(Key key) const;
    /// The earliest date there is when the key has no deadline.
    DateTime GetActionDateTime(Key key) const;

private:
    struct TimeCall
    {
        int Id;
        Callback Call;
        DateTime CallTime;
    };

    Routine Tick();
    void RunDueCalls();

    std::vector<TimeCall> _subscribes;
    bool _isPaused = false;
};

} // namespace pelmora
