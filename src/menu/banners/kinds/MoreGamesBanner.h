#pragma once

#include "engine/scene/Container.h"
#include "menu/banners/CarouselBanner.h"

namespace pelmora
{

class WindowsManager;

/// Leads to the page of our other games. It is kept out of the carousel for now.
class MoreGamesBanner : public CarouselBanner<>
{
public:
    void OnClick(const std::string& placement) override;
    void UpdateView() override { GetNode().SetActive(false); }
    bool IsViewUpdate() const override { return true; }
    bool IsPromotion() const override { return true; }

protected:
    void OnCreated() override;

private:
    Inject<WindowsManager> _windowsManager;
};

} // namespace pelmora
