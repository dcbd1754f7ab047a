/*
 * Runs a level from preparation to its end. `PrepareGame` fills in the record's lives and time,
 * `StartGame` opens the level for taps, and `Click` passes each tap to `Hit` or `Miss`, which
 * write to the record and may call `GameEnd`. `_isRunning` gates clicks, hints and the end event;
 * a lost level gets it back through `ContinueAfterLose` and `Resume`. Lives come from the shared
 * stock when `LivesController` is enabled and from the record otherwise, with `_currentLifeCount`
 * as the copy that is shown.
 */
#include "play/rules/DifferencesGameplay.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/documents/EventsModel.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/canvas/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "play/field/Field.h"
#include "play/field/PinchableScrollRect.h"
#include "play/level/Level.h"
#include "play/level/RuntimeLevelData.h"
#include "play/markers/ZoneCircle.h"
#include "play/rules/CommonRules.h"
#include "progress/ProgressManager.h"
#include "progress/UnlockSource.h"
#include "progress/currency/LivesController.h"
#include "progress/pictures/LevelProgressData.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/audio/AudioManager.h"

namespace pelmora
{

namespace
{

constexpr float EventItemShowTime = 1;

/// An event that is over still gives its items away; only its reward is gone.
std::shared_ptr<EventInfo> FindEventOf(const LevelInfo& picture)
{
    const auto& events = MainManager::DataManager()->EventsData();
    if (!events)
        return nullptr;
    for (const auto& [key, event] : events->Events)
    {
        // If several started events hide an item in this picture, the first in iteration order is
        // taken.
        if (event->StartDate() <= DateTime::Now() && event->Items.contains(ProgressManager::EventItemKey(picture.key)))
            return event;
    }
    return nullptr;
}

void SetEventItemPanels(ZoneCircle& marker, bool active)
{
    marker.SetActiveEventItemPanel(active);
    marker.Pair()->SetActiveEventItemPanel(active);
}

} // namespace

// `_gameType` is read through the member, since the parameter has been moved from by then.
// `_runtimeData` therefore has to stay declared before it, and neither it nor its `LevelInfo` may
// be null.
DifferencesGameplay::DifferencesGameplay(std::shared_ptr<RuntimeLevelData> runtimeData, Field& field)
    : _runtimeData(std::move(runtimeData)), _field(field), _gameType(_runtimeData->LevelInfo->GameType())
{}

Task<LevelProgressDataPtr> DifferencesGameplay::FetchRecord(const LevelInfo& picture)
{
    ProgressManager& progress = *MainManager::ProgressManager();
    return picture.FromBook() ? progress.GetBookImageProgressData(picture.key)
                              : progress.GetImageProgressDataAsync(picture.key);
}

LevelInfoPtr DifferencesGameplay::CurrentLevelInfo() const
{
    return _runtimeData ? _runtimeData->LevelInfo : nullptr;
}

LevelProgressDataPtr DifferencesGameplay::ProgressData() const
{
    return _runtimeData ? _runtimeData->LevelProgressData : nullptr;
}

void DifferencesGameplay::PrepareGame()
{
    _maxLifeCount = CommonRules::MaxLives();
    LevelProgressData& record = *ProgressData();
    // A record that was started before keeps its lives; only a fresh one is filled up.
    if (!record.Started)
        record.Lifes = _maxLifeCount;
    // A started record with time left goes on with it, while one at 0 or below gets the level's
    // full time again.
    if (!record.Started || record.TimeForLevel <= 0)
        record.TimeForLevel = CurrentLevelInfo()->LevelTime();

    _currentLifeCount = _livesController->IsEnabled() ? _livesController->Count() : record.Lifes;
    ShowLives();
    _field->OnMissTapEvent.Subscribe(this, [this](Node& parent, Vec2 point) { _field->ShowMissTap(parent, point); });
    OnGamePrepared.Raise();
}

void DifferencesGameplay::StartGame()
{
    _isRunning = true;
    Input::Current().SetMultiTouch(true);
    OnGameStarted.Raise();
    // From now on `PrepareGame` takes the lives and time of this record as they are instead of
    // filling them up.
    ProgressData()->Started = true;
    ProgressData()->UpdateProgress();
    _currentEvent = FindEventOf(*CurrentLevelInfo());
}

void DifferencesGameplay::Click(ICell* cell)
{
    // Taps during a pinch are dropped, so zooming with two fingers costs no life.
    if (!_isRunning || _field->Zoom().IsPinching())
        return;
    // A find or a miss lands in one step with the end of the level that it brings, and with the prizes of that end.
    const Files::OneStep together;
    OnClicked.Raise(cell);
    if (cell)
        Hit(*cell);
    else
        Miss();
}

void DifferencesGameplay::Miss()
{
    LevelProgressData& record = *ProgressData();
    const bool usesStock = _livesController->IsEnabled();
    if (usesStock)
    {
        // The stock has the last word, so the count is read back from it, and the record's `Lifes`
        // stays untouched in this branch.
        _livesController->TryUse(1);
        _currentLifeCount = _livesController->Count();
    }
    else
        record.Lifes = --_currentLifeCount;
    // Counts each miss, even one that an unlimited stock makes free.
    ++record.SpendLifeCount;
    CommonRules::PlayMissFeedback();

    // An unlimited stock skips both the loss and the display, and goes straight to saving the
    // record.
    if (!usesStock || !_livesController->IsUnlimited())
    {
        if (_currentLifeCount < 1)
        {
            _currentLifeCount = 0;
            _field->UpdateLifeCounterView(0);
            // The end is announced before the stored progress is deleted, and the return keeps
            // `UpdateProgress` from running on the record after that.
            GameEnd(EndGameVariant::FAILD_ATTEMPTS);
            return ResetProgress();
        }
        ShowLives();
    }
    record.UpdateProgress();
}

void DifferencesGameplay::Hit(ICell& cell)
{
    AudioManager::Play(SoundClip::Select);
    const int index = CommonRules::ZoneIndex(*_runtimeData->Level, cell);

    Color color = _gameType == GameType::REGULAR ? GameConstants::ZoneRegularColor : GameConstants::ZoneSpecialColor;
    // This has to be asked before `CollectEventItem`, because an item that is already collected no
    // longer counts as hidden.
    if (HidesEventItem(index))
    {
        color = GameConstants::ZoneEventColor;
        CollectEventItem();
        // One index serves the level's zones, the field's markers and the record's flags, so all
        // three have to keep the same order.
        ShowEventItem(*_field->Zones()[index]);
    }
    cell.Complete(color);
    cell.Pair()->Complete(color);
    // `CheckWin` reads nothing but these flags, so the flag has to be set first for the last find
    // to win.
    ProgressData()->SetZone(index);

    if (CheckWin())
        GameEnd(EndGameVariant::COMPLETE);
    else
        _adsManager->ShowInterIfAvailable(InterstitialPlacement::game_screen);
}

void DifferencesGameplay::ShowLives() const
{
    CommonRules::ShowLives(*_field, _currentLifeCount, _maxLifeCount);
}

bool DifferencesGameplay::HidesEventItem(int zoneIndex) const
{
    if (!_currentEvent)
        return false;
    const std::string itemKey = ProgressManager::EventItemKey(CurrentLevelInfo()->key);
    // `FindEventOf` accepts an event only if its `Items` contains this key, so the lookup finds an
    // entry.
    return _currentEvent->Items[itemKey]->ZoneId == zoneIndex &&
           !MainManager::ProgressManager()->IsCollectedEventItem(_currentEvent->key, itemKey);
}

void DifferencesGameplay::CollectEventItem() const
{
    ProgressManager& progress = *MainManager::ProgressManager();
    const EventInfo& event = *_currentEvent;
    progress.CollectEventItem(event.key, CurrentLevelInfo()->key, DateTime::Now(), false);
    // The item is collected first so that it counts towards completion. The reward then needs a
    // completed event that has not ended and has a reward to give.
    if (progress.IsCompletedEvent(event.key) && event.EndDate() > DateTime::Now() && !event.Reward.empty())
    {
        // The check above makes `begin()` valid; only the first reward entry is unlocked.
        const std::string& reward = event.Reward.begin()->second->key;
        Preferences::SetString(GameConstants::UnlockEventRewardImageKey, reward);
        progress.UnlockLevel(reward, UnlockSource::EventReward, false);
        Inject<AnalyticsController>()->RewardedBonusLevelConvert({}, PurchaseParams::Units("event_level", reward));
    }
    MainManager::DataManager()->SaveUserData();
}

void DifferencesGameplay::ShowEventItem(ZoneCircle& marker)
{
    SetEventItemPanels(marker, true);
    _field->PrepareShadow(marker.GetNode().LocalPosition(), marker.GetNode().Size());
    _field->SetActiveEventItemFoundPanel(true);
    // A sequence that still runs is stopped before it is replaced, or its callback would hide the
    // new shadow too early.
    _collectSequence.Kill();
    // Panels and shadow go away after `EventItemShowTime`. The callback holds a plain reference to
    // the marker, hence the guard on it.
    _collectSequence = Sequence(this).AppendInterval(EventItemShowTime).AppendCallback(Guard(&marker, [this, &marker] {
        SetEventItemPanels(marker, false);
        _field->HideShadow();
    }));
}

bool DifferencesGameplay::CheckWin() const
{
    // An empty list of flags would count as won, so the record needs its one flag for each zone.
    return std::ranges::all_of(ProgressData()->Progress, std::identity());
}

void DifferencesGameplay::GameEnd(EndGameVariant variant)
{
    // The flag is cleared and its old value tested in one go, so a second call raises no second
    // event.
    if (!std::exchange(_isRunning, false))
        return;
    Input::Current().SetMultiTouch(false);
    OnGameEnded.Raise(variant);
}

void DifferencesGameplay::ResetProgress()
{
    const LevelInfoPtr picture = CurrentLevelInfo();
    if (picture->FromBook())
        MainManager::ProgressManager()->DeleteBookImageProgress(picture);
    else
        MainManager::ProgressManager()->DeleteImageProgress(picture);
}

bool DifferencesGameplay::CanHint() const
{
    return _isRunning && _field->HaveAnyZone();
}

void DifferencesGameplay::Hint()
{
    AudioManager::Play(SoundClip::Hint);
    CommonRules::ShowHint(*_field);
}

void DifferencesGameplay::ContinueAfterLose(bool getMoreLife, bool getMoreTime)
{
    if (!_runtimeData)
        return;
    // The record arrives later, so the state is checked again then: `Dispose` may have cleared the
    // data, or another continue may have set the level running.
    FetchRecord(*CurrentLevelInfo()).Then(this, [this, getMoreLife, getMoreTime](const LevelProgressDataPtr& fresh) {
        // A catalogue update may have dropped the picture; it is then played on without being stored.
        if (_runtimeData && !_isRunning)
            Resume(fresh ? fresh : ProgressData(), getMoreLife, getMoreTime);
    });
}

void DifferencesGameplay::Resume(const LevelProgressDataPtr& fresh, bool getMoreLife, bool getMoreTime)
{
    // With 3 of 3 lives left, `getMoreLife` adds nothing.
    if (getMoreLife && _currentLifeCount < _maxLifeCount)
        AddLife();
    _field->OnAddMoreLife(_currentLifeCount, _maxLifeCount);

    // The loss erased the stored progress, but the record that was played on still has it.
    const LevelProgressDataPtr lost = std::exchange(_runtimeData->LevelProgressData, fresh);
    // If the fetch gave no record, `fresh` and `lost` are the same object, and copying the
    // progress and the spent time changes nothing.
    fresh->SetStatus(true, false);
    fresh->Progress = lost->Progress;
    fresh->SpendTime = lost->SpendTime;
    fresh->Lifes = _currentLifeCount;
    // The reward extends the old value instead of replacing it: 60 with a configured reward of 30
    // becomes 90.
    fresh->TimeForLevel =
        lost->TimeForLevel + (getMoreTime ? RemoteConfigManager::GetInt(RemoteKey::get_time_for_reward) : 0);
    // For a `TIME` level the resumed record is not saved at this point.
    if (_gameType != GameType::TIME)
        MainManager::ProgressManager()->UpdateProgressAndSave(CurrentLevelInfo());

    // Clicks are let in only now that the new record is in place, so they write to that one.
    _isRunning = true;
    OnContinueAfterLose.Raise();
}

void DifferencesGameplay::AddLife()
{
    ++_currentLifeCount;
    if (!_livesController->IsEnabled())
        return;
    _livesController->Add(1);
    // The stock's count replaces the increment above, so the life is not counted twice.
    _currentLifeCount = _livesController->Count();
}

void DifferencesGameplay::Dispose()
{
    _isRunning = false;
    _collectSequence.Kill();
    // After a first `Dispose` the reference is null, and a second call skips this.
    if (_field)
        _field->OnMissTapEvent.Unsubscribe(this);
    // A continue that is still waiting tests this pointer and then does nothing.
    _runtimeData = nullptr;
    _currentEvent = nullptr;
    _field = nullptr;
}

} // namespace pelmora
