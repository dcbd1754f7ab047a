/*
 * Decides whether an event item can be offered, shows the hint window while it is due, and then
 * runs a rewarded video that unlocks the item. The offer is a callback, so it runs either at once
 * or when the player goes on from the hint.
 */
#include "windows/events/EventItemUnlock.h"

#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/documents/EventInfo.h"
#include "progress/ProgressManager.h"
#include "services/ads/AdsManager.h"
#include "ui/dialogs/AdsNotReadyYetWindow.h"
#include "ui/windows/WindowsManager.h"
#include "windows/explanations/EventHintTutorialWindow.h"

namespace pelmora
{

namespace
{

void OfferVideo(const std::string& key, const Callback& onUnlocked)
{
    const Inject<AdsManager> ads;
    if (!ads->HasRewarded())
    {
        // Without a video ready, the player only sees a notice; the item stays locked and
        // onUnlocked does not run.
        MainManager::WindowsManager()->OpenWindow<AdsNotReadyYetWindow>();
        return;
    }
    // Key and callback are captured by value because the reward comes after this function has
    // returned. Saving precedes the callback, so it sees a stored unlock.
    const Callback onReward = [key, onUnlocked] {
        MainManager::ProgressManager()->UnlockEventItem(key);
        MainManager::DataManager()->SaveUserData();
        Call(onUnlocked);
    };
    ads->ShowRewardedVideo(RewardedPlacement::event_item_unlock, onReward, nullptr);
}

} // namespace

void OfferEventItemUnlock(const std::shared_ptr<EventItem>& item, Callback onUnlocked)
{
    const ProgressManager& progress = *MainManager::ProgressManager();
    if (progress.IsCollectedEventItem(item->key) || progress.IsUnlockedEventItem(item->key))
        return;

    const Callback offer = [key = item->key, onUnlocked] { OfferVideo(key, onUnlocked); };
    if (EventHintTutorialWindow::IsTimeToShow())
        MainManager::WindowsManager()->OpenWindow<EventHintTutorialWindow>()->Initialize(offer);
    else
        offer();
}

} // namespace pelmora
