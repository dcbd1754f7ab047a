/*
 * Shows the items of one event and refreshes them after an unlock. Initialize needs the built
 * layout and sets the event that the other methods rely on; OnHidden drops it again.
 */
#include "windows/events/EventWindow.h"

#include "app/GameConstants.h"
#include "services/ads/VideoPrice.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/lists/DynamicLibrary.h"
#include "windows/events/EventItemUnlock.h"

namespace pelmora
{

void EventWindow::Initialize(std::shared_ptr<EventInfo> eventInfo)
{
    _eventInfo = std::move(eventInfo);
    _titleText->SetText(_eventInfo->Title());
    RefreshLibrary();
}

void EventWindow::RefreshLibrary()
{
    // OnActivate also leads here, possibly with no event set.
    if (_eventInfo)
        _dynamicLibrary->Initialize(_eventInfo->Items.Values(), Guard(this, &EventWindow::OnElementClicked));
}

void EventWindow::OnElementClicked(const std::shared_ptr<EventItem>& item)
{
    OfferEventItemUnlock(item, Guard(this, &EventWindow::OnItemUnlocked));
}

void EventWindow::OnItemUnlocked()
{
    using GameConstants::AnalyticsHintKey;
    // The reward may arrive after the window was hidden and its event dropped; the grid is then
    // left alone, but the conversion is still reported.
    if (_eventInfo)
        _dynamicLibrary->UpdateAll();
    if (auto* analytics = AnalyticsController::Instance())
        analytics->RewardedLevelConvert(LastVideoPrice(), PurchaseParams::Units(AnalyticsHintKey, AnalyticsHintKey));
}

void EventWindow::OnHidden()
{
    _dynamicLibrary->Deactivate();
    _eventInfo = nullptr;
}

} // namespace pelmora
