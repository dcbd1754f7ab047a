/*
 * Refills a currency over time, spends it, and suspends both price and refill during an unlimited
 * period. The count lives in `ShopContainer`, while the last refill time and the end of the
 * unlimited period live in the preferences, so elapsed time can be credited after a restart.
 * Spending below the cap arms a deadline on `MainTimer`; when it fires, `TryRestore` turns the
 * elapsed time into units and the next deadline is armed. `Initialize` has to run before the rest,
 * because it loads the switch, the cap and the period, and it runs again when remote values
 * arrive.
 */
#include "progress/currency/ACurrencyController.h"

#include "app/GameConstants.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/scene/MessageBus.h"
#include "foundation/AppMessages.h"
#include "foundation/prefs/PrefsExtensions.h"
#include "progress/currency/ShopContainer.h"
#include "services/notifications/Notification.h"
#include "services/notifications/RemoteNotification.h"
#include "ui/localization/LocalizationManager.h"

namespace pelmora
{

void ACurrencyController::Initialize()
{
    // The exchange sets the flag and returns its old value, so repeated runs of `Initialize` skip
    // the one-time part.
    if (!std::exchange(_isInitialized, true))
        OnFirstInitialize();

    UpdateRemoteValues();
    if (_isEnabled)
    {
        // Elapsed time is credited before the timer starts. In the other order `StartRestoreTimer`
        // would replace an old refill time with now, and the units earned while the game was
        // closed would be lost.
        TryRestore();
        StartRestoreTimer();
        _messageBus->On<ApplicationFocus>().Subscribe(this, &ACurrencyController::OnFocus);
        // The end time survives a restart but the timer does not, so it is armed again here,
        // unless an earlier run has already done so.
        if (IsUnlimited() && !_mainTimer->ExistSubscription(_keys.unlimitedDeadline))
            StartUnlimitedTimer();
    }
    // The switch or the price may have changed under a counter that is on show.
    UpdateObservers();

    // Until values are fetched, the controller stays subscribed and runs this method again on the
    // event; afterwards it has no more need of it.
    if (RemoteConfigManager::IsFetched())
        RemoteConfigManager::SaveDefaultConfig.Unsubscribe(this);
    else
        RemoteConfigManager::SaveDefaultConfig.Subscribe(this, &ACurrencyController::Initialize);
}

void ACurrencyController::Dispose()
{
    RemoteConfigManager::SaveDefaultConfig.Unsubscribe(this);
    if (_messageBus)
        _messageBus->On<ApplicationFocus>().Unsubscribe(this);
    // `StopRestoreTimer` uses the timer without a check of its own, so nothing below may run
    // without one.
    if (!_mainTimer)
        return;
    StopRestoreTimer();
    _mainTimer->EverySecondTime.Unsubscribe(this);
    _mainTimer->Unsubscribe(_keys.unlimitedDeadline);
}

void ACurrencyController::SaveDefaultValues(RemoteKey key)
{
    RemoteConfigManager::SaveIfNotSaved(key);
}

void ACurrencyController::UpdateRemoteValues()
{
    _isEnabled = RemoteConfigManager::GetLocalBool(_keys.enabled);
    if (!_isEnabled)
        return;
    _defaultCount = RemoteConfigManager::GetInt(_keys.cap);
    _restoreTime = RemoteConfigManager::GetInt(_keys.restorePeriod);
    // `TryRestore` divides by the period: zero would crash it, and a negative one would never
    // yield a unit. Such a value is replaced by a second read with the flag set.
    if (_restoreTime <= 0)
        _restoreTime = RemoteConfigManager::GetInt(_keys.restorePeriod, true);
}

// While the currency is switched off this equals the cap, so `Missing` is 0, `IsFull` holds and no
// refill starts.
int ACurrencyController::Count() const
{
    return _isEnabled ? _shopContainer->GetCurrencyCount(_keys.stock) : _defaultCount;
}

bool ACurrencyController::IsUnlimited() const
{
    return EndUnlimitedTime() > DateTime::Now();
}

TimeSpan ACurrencyController::UnlimitedTimer() const
{
    return EndUnlimitedTime() - DateTime::Now();
}

// Meaningful only while `IsRestoring`, since a stopped timer leaves the target at
// `DateTime::MaxValue`.
TimeSpan ACurrencyController::RestoreTimer() const
{
    return _nextRestoreTime - DateTime::Now();
}

DateTime ACurrencyController::LastRestoreTime() const
{
    return PrefsExtensions::GetDate(_keys.lastRestoreTime);
}

void ACurrencyController::SetLastRestoreTime(DateTime time)
{
    PrefsExtensions::SetDate(_keys.lastRestoreTime, time);
}

DateTime ACurrencyController::EndUnlimitedTime() const
{
    return PrefsExtensions::GetDate(_keys.endUnlimitedTime);
}

bool ACurrencyController::TryUse(int count)
{
    // An unlimited period leaves the stock untouched, so there is no refill to start either.
    if (IsUnlimited())
        return true;
    if (!_shopContainer->UseCurrencyCount(_keys.stock, count))
        return false;
    UpdateObservers();
    // Comes after the spending, because a full stock starts no timer. With a cap of 5, going from
    // 5 to 4 starts a period; going from 4 to 3 leaves the running one as it is.
    StartRestoreTimer();
    return true;
}

void ACurrencyController::Add(int count)
{
    _shopContainer->AddCurrencyCount(_keys.stock, count);
    UpdateObservers();
    if (IsFull())
        StopRestoreTimer();
}

// Timers may not have run while the application was in the background, so regaining focus credits
// the time that has passed.
void ACurrencyController::OnFocus(const ApplicationFocus& focus)
{
    if (focus.hasFocus && _isEnabled)
        TryRestore();
}

/// Only whole periods count: what is left of a started one is dropped. The time is stored before the units, so that
/// both reach the disk together and a listener that spends at once starts its period from now.
void ACurrencyController::TryRestore()
{
    if (IsFull())
        return;
    const DateTime now = DateTime::Now();
    const DateTime last = LastRestoreTime();
    // No refill has been recorded yet: the player receives a whole cap at once, and `OnRestore` is
    // not raised for it.
    if (last == DateTime::MinValue())
    {
        SetLastRestoreTime(now);
        Add(_defaultCount);
        return;
    }

    // With a period of 600 seconds, 1500 elapsed seconds give 2 periods and 599 give 0. A clock
    // that was set back gives zero or less, which changes nothing.
    const std::int64_t periods = (now - last).Ticks() / (_restoreTime * TimeSpan::TicksPerSecond);
    if (periods <= 0)
        return;
    SetLastRestoreTime(now);
    // Limited to what is missing: with a cap of 5 and a stock of 2, ten periods still add 3. The
    // limit is applied in 64 bits, before the cast, so a very long absence cannot overflow.
    Add(static_cast<int>(std::min(periods, Missing())));
    OnRestore.Raise();
}

void ACurrencyController::StartRestoreTimer()
{
    if (_isActiveTimer || IsFull())
        return;
    _isActiveTimer = true;

    // A stock that was full for a long time starts its period when it drops below the cap.
    if (const DateTime now = DateTime::Now(); LastRestoreTime().AddSeconds(_restoreTime) < now)
        SetLastRestoreTime(now);
    // Counted from the last refill, not from now: with a period of 600 seconds and a refill at
    // 10:00, a start at 10:04 still aims at 10:10. A start at 10:30 has just moved the refill time
    // and aims at 10:40.
    _nextRestoreTime = LastRestoreTime().AddSeconds(_restoreTime);

    _mainTimer->Subscribe(_keys.restoreDeadline, Guard(this, &ACurrencyController::OnRestoreTimerCompleted),
                          _nextRestoreTime);
    _mainTimer->EverySecondTime.Subscribe(this, &ACurrencyController::OnRestoreTick);
    UpdateObservers();
}

// The stored refill time is left alone, so a period that has not run out can be taken up again by
// `StartRestoreTimer`.
void ACurrencyController::StopRestoreTimer()
{
    _mainTimer->EverySecondTime.Unsubscribe(this, &ACurrencyController::OnRestoreTick);
    _mainTimer->Unsubscribe(_keys.restoreDeadline);
    _nextRestoreTime = DateTime::MaxValue();
    _isActiveTimer = false;
}

void ACurrencyController::OnRestoreTick()
{
    OnUpdateRestoreTimer.Raise(RestoreTimer());
}

void ACurrencyController::OnRestoreTimerCompleted()
{
    // Stopping first clears `_isActiveTimer`; otherwise `StartRestoreTimer` would return at once
    // and no further unit would be timed. If the stock is full by then, it stays stopped.
    StopRestoreTimer();
    TryRestore();
    StartRestoreTimer();
}

void ACurrencyController::ActivateUnlimited(int minutes)
{
    if (!_isEnabled)
        return;
    StopRestoreTimer();
    // Extends from whichever is later. At 10:10, adding 30 minutes to a period that ends at 10:30
    // gives 11:00; if the last one ended at 9:00, the result is 10:40.
    const DateTime start = std::max(DateTime::Now(), EndUnlimitedTime());
    PrefsExtensions::SetDate(_keys.endUnlimitedTime, start.AddMinutes(minutes));
    StartUnlimitedTimer();
}

void ACurrencyController::StartUnlimitedTimer()
{
    _mainTimer->Subscribe(_keys.unlimitedDeadline, Guard(this, &ACurrencyController::OnFinishedUnlimited),
                          EndUnlimitedTime());
    _mainTimer->EverySecondTime.Subscribe(this, &ACurrencyController::OnUnlimitedTick);
    UpdateObservers();
}

void ACurrencyController::OnUnlimitedTick()
{
    OnUpdateUnlimitedTimer.Raise(UnlimitedTimer());
}

// Takes up the refill that `ActivateUnlimited` stopped. If its period ran out in the meantime, a
// new one begins now.
void ACurrencyController::OnFinishedUnlimited()
{
    _mainTimer->EverySecondTime.Unsubscribe(this, &ACurrencyController::OnUnlimitedTick);
    UpdateObservers();
    StartRestoreTimer();
}

std::optional<Notification> ACurrencyController::GetNotification(
    const OrderedMap<std::string, RemoteNotification>& schedule, const std::string& key, int id) const
{
    const RemoteNotification* entry = schedule.TryGet(key);
    // Without a schedule entry, or with nothing left to wait for, there is no reminder.
    if (!entry || !_isEnabled || IsUnlimited() || IsFull())
        return std::nullopt;

    const auto translate = [entry](const char* textKey) {
        return LocalizationManager::TranslateKey(entry->Localization, textKey, textKey);
    };
    Notification reminder;
    reminder.Id = id;
    reminder.Title = translate(GameConstants::LocalizationTitleKey);
    reminder.Message = translate(GameConstants::LocalizationMessageKey);
    // One period for each missing unit, from the last refill: with a cap of 5, a stock of 2, 600
    // seconds a unit and a refill at 10:00, the target is 10:30.
    reminder.TargetTime = LastRestoreTime().AddSeconds(static_cast<double>(Missing()) * _restoreTime);
    return reminder;
}

} // namespace pelmora
