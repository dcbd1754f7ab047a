/*
 * Decides which pop-up the player is due and opens it through the windows manager: a gift, an
 * event's prize, the notice of an event that has ended, or a bonus picture reached by a link. What
 * is due is worked out from the currency controllers, the stored preferences and the event and
 * progress data. Where nothing is due, the gift and prize calls run the caller's callback at once,
 * so that a chain of pop-ups can go on. The bonus path is a routine, because it has to wait for
 * the library and a game may start meanwhile.
 */
#include "play/GameManager.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/LibraryManager.h"
#include "content/documents/EventsModel.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/io/Preferences.h"
#include "menu/Menu.h"
#include "menu/library/FilteredTab.h"
#include "progress/ApplicationData.h"
#include "progress/ProgressManager.h"
#include "progress/UnlockSource.h"
#include "progress/currency/EnergyController.h"
#include "progress/currency/LivesController.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/dialogs/InfoWindow.h"
#include "ui/views/TweenController.h"
#include "ui/windows/WindowsManager.h"
#include "windows/announcements/BonusOpenedWindow.h"
#include "windows/announcements/EventTimeOverWindow.h"
#include "windows/announcements/RateUsWindow.h"

namespace pelmora
{

namespace
{

constexpr float AnnouncementDelay = 0.5f;

// Picks the first gift in the table's order that would help and that GiftWindow finds timely for
// this placement. A currency that is disabled or unlimited rules out its own gifts.
std::optional<GiftWindow::Type> DueGift(GiftWindow::Placement placement)
{
    using enum GiftWindow::Type;
    const Inject<EnergyController> energy;
    const Inject<LivesController> lives;
    const bool energyCounts = energy->IsEnabled() && !energy->IsUnlimited();
    const bool livesCount = lives->IsEnabled() && !lives->IsUnlimited();
    // Energy is low when half of it does not cover a level: at a price of 10, 19 is low and 20 is
    // not. The flag is shared, so being down to one life also makes EndEnergy a candidate.
    const bool isRunningLow = (livesCount && lives->Count() <= 1) || energy->Count() / 2 < energy->LevelPrice();

    // The order is the priority: an End gift is reached only when neither Back gift is due.
    const std::pair<GiftWindow::Type, bool> gifts[]{{BackEnergy, energyCounts},
                                                    {BackLives, livesCount},
                                                    {EndEnergy, energyCounts && isRunningLow},
                                                    {EndLives, livesCount && lives->Count() <= 0}};
    for (const auto& [type, wouldHelp] : gifts)
    {
        if (wouldHelp && GiftWindow::IsTimeToShow(type, placement))
            return type;
    }
    return std::nullopt;
}

// A later ended event replaces an earlier one, so the result follows the order of `Events`, not
// the end dates. It is null when there is no event data or nothing has ended.
std::shared_ptr<EventInfo> LastEndedEvent()
{
    std::shared_ptr<EventInfo> last;
    if (const std::shared_ptr<EventsModel>& events = MainManager::DataManager()->EventsData())
    {
        for (const auto& [key, event] : events->Events)
            last = event->EndDate() < DateTime::Now() ? event : last;
    }
    return last;
}

} // namespace

void GameManager::ShowRateUs(Callback onComplete)
{
    _windowsManager->OpenWindow<RateUsWindow>()->Initialize(std::move(onComplete));
}

void GameManager::TryShowGift(GiftWindow::Placement placement, Callback onClosed)
{
    if (const std::optional<GiftWindow::Type> gift = DueGift(placement))
        _windowsManager->OpenWindow<GiftWindow>()->Initialize(*gift, std::move(onClosed), placement);
    else
        Call(onClosed);
}

void GameManager::ShowEventReward(Callback onComplete)
{
    // The key is read but not cleared here. If the lookup yields no picture, that counts as no
    // prize, and `onComplete` still runs.
    const std::string key = Preferences::GetString(GameConstants::UnlockEventRewardImageKey);
    if (const LevelInfoPtr prize = key.empty() ? nullptr : MainManager::ProgressManager()->GetLevelInfo(key))
        _windowsManager->OpenWindow<EventBonusOpenedWindow>()->Initialize(prize, std::move(onComplete));
    else
        Call(onComplete);
}

std::shared_ptr<EventInfo> GameManager::IsTimeToShowEventTimeOver() const
{
    const std::shared_ptr<EventInfo> event = LastEndedEvent();
    const bool isDue = event && event->key != ApplicationData::EventsShowedTimeOver() &&
                       event->key == ApplicationData::EventsLastOpened() &&
                       !MainManager::ProgressManager()->IsCompletedEvent(event->key);
    return isDue ? event : nullptr;
}

// `lastEvent` must not be null, since its key is read for the analytics.
void GameManager::ShowEventTimeOver(const std::shared_ptr<EventInfo>& lastEvent)
{
    const ProgressManager& progress = *MainManager::ProgressManager();
    _windowsManager->OpenWindow<EventTimeOverWindow>()->Initialize(lastEvent);
    Inject<AnalyticsController>()->CompleteEvent(lastEvent->key, "end_time", progress.GetCompletedEventsCount(),
                                                 progress.GetCollectedItemsCount(lastEvent->key));
}

void GameManager::CheckBonusImage(bool fromDeepLink)
{
    StartRoutine(AnnounceBonusImage(fromDeepLink));
}

Routine GameManager::AnnounceBonusImage(bool fromDeepLink)
{
    // The key is read only after this wait, so a link stored while the library loads is still
    // picked up.
    co_await Until([] { return MainManager::LibraryManager()->Ready(); });
    ProgressManager& progress = *MainManager::ProgressManager();
    const std::string key = Preferences::GetString(GameConstants::UnhideBonusImageKey);
    // Cleared before the next wait, so that a second routine finds no key and does not announce
    // the same link again.
    if (!key.empty())
        Preferences::SetString(GameConstants::UnhideBonusImageKey, "");
    // Only a bonus picture is found under Bonus, where the notice sends the player; a link to any other is dropped.
    const LevelInfoPtr linked = key.empty() ? nullptr : progress.GetLevelFromMainList(key);
    if (!linked || linked->GameType() != IGameplay::GameType::BONUS)
        co_return;

    // Taken before the unlock, which changes the answer; it later chooses the notice.
    const bool isNew = !progress.IsUnlockedLevel(key);
    if (isNew)
    {
        progress.UnlockLevel(key, UnlockSource::DynamicLink);
        Inject<AnalyticsController>()->RewardedBonusLevelConvert({}, PurchaseParams::Units("bonus_level", key));
        // Or-ed, so that a call without a link does not lower a flag that is still to be read.
        FromDeepLink = FromDeepLink || fromDeepLink;
    }
    co_await Seconds(AnnouncementDelay);
    // The player may have started a picture meanwhile; the bonus is theirs all the same.
    const LevelInfoPtr picture = progress.GetLevelInfo(key);
    if (!picture || TweenController::CurrentScreen() == TweenController::ScreenType::Game)
        co_return;

    // Has to come before the notice is opened, or it would close that as well.
    _windowsManager->CloseAllFast();
    Inject<Menu>()->SelectTab(TabScreen::bonus, true);
    if (isNew)
        _windowsManager->OpenWindow<BonusOpenedWindow>()->Initialize(picture);
    else if (FilteredTab::IsHidden(picture))
        _windowsManager->OpenWindow<InfoWindow>()->Initialize("bonus_received_window_title",
                                                              "bonus_hidden_window_description", "common_ok");
    else
        _windowsManager->OpenWindow<InfoWindow>()->Initialize(
            "bonus_received_window_title", "bonus_received_window_description", "bonus_received_window_btn");
}

void GameManager::ChangeCoinsPanelState(bool shown)
{
    // Without a library tab the request is dropped, not kept for later.
    if (FilteredTab* library = Inject<FilteredTab>().Get())
        library->ShowCoinsPanel(shown);
}

void GameManager::SaveEnergyLivesDefaultValues(GameEnums::AbTestPlacement placement)
{
    // Both keys must be stored; one alone does not count as frozen. This is read before the saves
    // below, so it tells the state on entry.
    const bool isFrozen = RemoteConfigManager::HasLocalKey(RemoteKey::energy_enabled) &&
                          RemoteConfigManager::HasLocalKey(RemoteKey::lifes_enabled);
    if (!isFrozen && !RemoteConfigManager::IsFetched())
        Inject<AnalyticsController>()->IgnoreABTest(placement);
    ACurrencyController::SaveDefaultValues(RemoteKey::energy_enabled);
    ACurrencyController::SaveDefaultValues(RemoteKey::lifes_enabled);
}

} // namespace pelmora
