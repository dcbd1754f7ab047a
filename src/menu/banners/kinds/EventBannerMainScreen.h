#pragma once

#include "menu/banners/CarouselBanner.h"
#include "menu/banners/kinds/EventBanner.h"

namespace pelmora
{

class BannerScroller;
class Menu;

/// The running event in the library's carousel, which it has rebuilt when the event ends.
class EventBannerMainScreen : public CarouselBanner<EventBanner>
{
public:
    void OnClick(const std::string& placement) override;
    void UpdateView() override;
    void Hide() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    BannerScroller& Carousel() const;

    Inject<Menu> _menu;
};

} // namespace pelmora
