/*
 * Fills the list with the running event's items and answers a tap by offering to unlock the item.
 * Once the reward is completed, that item's view is updated and the hint is reported to analytics.
 */
#include "menu/events/EventsCurrentSubtab.h"

#include "app/GameConstants.h"
#include "menu/events/EventQueries.h"
#include "progress/ApplicationData.h"
#include "services/ads/VideoPrice.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/lists/DynamicLibrary.h"
#include "windows/events/EventItemUnlock.h"

namespace pelmora
{

void EventsCurrentSubtab::RefreshLibrary()
{
    const std::shared_ptr<EventInfo> event = EventQueries::Running();
    ShowEmpty(!event);
    // Initialising with no items also clears those of an event that has just ended.
    if (!event)
        return _dynamicLibrary->Initialize({}, nullptr);

    _dynamicLibrary->Initialize(event->Items.Values(), Guard(this, &EventsCurrentSubtab::OnElementClicked));
    // Refreshes repeat with each catalogue update, so the key is written only when it differs.
    if (ApplicationData::EventsLastOpened() != event->Key())
        ApplicationData::SetEventsLastOpened(event->Key());
}

void EventsCurrentSubtab::OnElementClicked(std::shared_ptr<EventItem> item)
{
    // The callback holds its own share of the item, which keeps it alive while the offer is open.
    OfferEventItemUnlock(item, Guard(this, [this, item] { OnRewardCompleted(item); }));
}

void EventsCurrentSubtab::OnRewardCompleted(const std::shared_ptr<EventItem>& item)
{
    using GameConstants::AnalyticsHintKey;
    _dynamicLibrary->UpdateView(item);
    AnalyticsController::Instance()->RewardedEventHintConvert(
        LastVideoPrice(), PurchaseParams::Units(AnalyticsHintKey, AnalyticsHintKey));
}

} // namespace pelmora
