/*
 * Puts the running event into the carousel. `UpdateView` fetches it, subscribes and fills the
 * banner before it returns, so the update is finished at once. `Hide` ends both subscriptions, the
 * timer's and the carousel's.
 */
#include "menu/banners/kinds/EventBannerMainScreen.h"

#include "menu/Menu.h"
#include "menu/banners/BannerScroller.h"
#include "menu/banners/BannerTap.h"
#include "menu/events/EventQueries.h"

namespace pelmora
{

void EventBannerMainScreen::UpdateView()
{
    _currentEvent = EventQueries::Running();
    // Listening first, since filling the banner tells at once of an event that has just ended.
    OnActivate();
    EventBanner::UpdateView();
    SetViewUpdated(true);
}

void EventBannerMainScreen::Hide()
{
    OnDeactivate();
    IBanner::Hide();
}

void EventBannerMainScreen::OnActivate()
{
    EventBanner::OnActivate();
    OnTimeOver.Subscribe(&Carousel(), &BannerScroller::Activate);
}

void EventBannerMainScreen::OnDeactivate()
{
    EventBanner::OnDeactivate();
    OnTimeOver.Unsubscribe(&Carousel());
}

void EventBannerMainScreen::OnClick(const std::string&)
{
    ReportBannerTap("banner_event");
    _menu->SelectTab(TabScreen::current_event, true);
}

BannerScroller& EventBannerMainScreen::Carousel() const
{
    // The result is dereferenced unchecked, so this banner has to stand beneath a
    // `BannerScroller`.
    return *GetNode().GetInParents<BannerScroller>();
}

} // namespace pelmora
