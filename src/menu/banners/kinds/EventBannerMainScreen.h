#pragma once

#include "menu/banners/IBanner.h"
#include "menu/banners/kinds/EventBanner.h"

namespace pelmora
{

class BannerScroller;
class Menu;

/// The running event in the library's carousel, which it has rebuilt when the event ends.
class EventBannerMainScreen : public EventBanner, public IBanner
{
public:
    Node& RectTransform() const override { return GetNode(); }
    void OnClick(const std::string& placement) override;
    void UpdateView() override;
    bool IsViewUpdate() const override { return _isViewUpdate; }
    void Hide() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    BannerScroller& Carousel() const;

    Inject<Menu> _menu;
    bool _isViewUpdate = false;
};

} // namespace pelmora
