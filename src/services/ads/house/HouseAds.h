#pragma once

#include "engine/scene/Node.h"
#include "platform/ads/AdPresenter.h"

namespace pelmora
{

class FullScreenAd;

/// Draws the sample ads of the desktop's mediation, over the game's own canvases. They advertise parts of the game.
class HouseAds : public Component, public platform::AdPresenter
{
public:
    /// Offers itself to the mediation.
    void Initialize();

    void ShowBanner(int creative) override;
    void HideBanner() override;
    void ShowFullScreen(int creative, float clipSeconds, ClosedCallback onClosed) override;

    bool IsFullScreenShowing() const { return static_cast<bool>(_fullScreen); }

private:
    Node& AddLayer(std::string name, int order);

    Ref<Node> _banner;
    int _bannerCreative = 0;
    Ref<FullScreenAd> _fullScreen;
};

} // namespace pelmora
