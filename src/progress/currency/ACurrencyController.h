#pragma once

#include "content/remote/RemoteKey.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Container.h"
#include "foundation/AObservable.h"
#include "foundation/MainTimer.h"
#include "progress/ProgressTypes.h"
#include "progress/currency/CurrencyType.h"

namespace pelmora
{

class MessageBus;
class ShopContainer;
struct ApplicationFocus;
struct Notification;
struct RemoteNotification;

/// A currency that refills by one unit a period up to a cap, can be unlimited for a while, and can be switched off
/// for a player by the remote configuration.
class ACurrencyController : public AObservable<>
{
public:
    /// Once a second while the currency is unlimited: the time left.
    Event<TimeSpan> OnUpdateUnlimitedTimer;
    /// Once a second while it refills: the time to the next unit.
    Event<TimeSpan> OnUpdateRestoreTimer;
    /// Time has brought units back.
    Event<> OnRestore;

    /// Runs again, keeping the observers, when fetched remote values arrive.
    void Initialize() override;
    void Dispose();

    /// Freezes a remote value for this player.
    static void SaveDefaultValues(RemoteKey key);

    bool IsEnabled() const { return _isEnabled; }
    /// The stock; while the currency is switched off, the cap.
    int Count() const;
    /// What it takes to start a picture.
    virtual int LevelPrice() const = 0;
    /// Whether the picture has to wait for more of this currency.
    virtual bool IsTimeToShowNotEnough(const LevelInfoPtr& picture) const = 0;

    bool IsUnlimited() const;
    TimeSpan UnlimitedTimer() const;
    bool IsRestoring() const { return _isActiveTimer; }
    /// The time to the next unit, while it is restoring.
    TimeSpan RestoreTimer() const;

    /// Free while unlimited. The caller checks `IsEnabled`.
    virtual bool TryUse(int count);
    /// May go beyond the cap.
    void Add(int count);
    /// Starts an unlimited period, or extends the one that is running.
    void ActivateUnlimited(int minutes);

    /// The reminder for the moment when the stock is full again, worded by the schedule's entry of that key.
    std::optional<Notification> GetNotification(const OrderedMap<std::string, RemoteNotification>& schedule,
                                                const std::string& key, int id) const;

    void OnUpdateUnlimitedTimerHandle(TimeSpan left) { OnUpdateUnlimitedTimer.Raise(left); }
    void OnUpdateRestoreTimerHandle(TimeSpan left) { OnUpdateRestoreTimer.Raise(left); }
    void OnRestoreHandle() { OnRestore.Raise(); }

protected:
    /// Where one currency keeps its state and finds its settings.
    struct Keys
    {
        CurrencyType stock;
        const char* lastRestoreTime;
        const char* endUnlimitedTime;
        RemoteKey enabled;
        RemoteKey cap;
        RemoteKey restorePeriod;
        MainTimerKeys restoreDeadline;
        MainTimerKeys unlimitedDeadline;
    };

    explicit ACurrencyController(const Keys& keys) : _keys(keys) {}

    virtual void OnFirstInitialize() = 0;
    virtual void UpdateRemoteValues();

private:
    DateTime LastRestoreTime() const;
    void SetLastRestoreTime(DateTime time);
    DateTime EndUnlimitedTime() const;
    std::int64_t Missing() const { return std::int64_t{_defaultCount} - Count(); }
    bool IsFull() const { return Missing() <= 0; }

    void OnFocus(const ApplicationFocus& focus);
    void TryRestore();
    void StartRestoreTimer();
    void StopRestoreTimer();
    void OnRestoreTick();
    void OnRestoreTimerCompleted();
    void StartUnlimitedTimer();
    void OnUnlimitedTick();
    void OnFinishedUnlimited();

    const Keys _keys;
    Inject<MainTimer> _mainTimer;
    Inject<ShopContainer> _shopContainer;
    Inject<MessageBus> _messageBus;

    bool _isEnabled = false;
    /// The cap.
    int _defaultCount = 0;
    /// Seconds for one unit.
    int _restoreTime = 0;
    bool _isActiveTimer = false;
    bool _isInitialized = false;
    DateTime _nextRestoreTime = DateTime::MaxValue();
};

} // namespace pelmora
