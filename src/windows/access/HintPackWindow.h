#pragma once

#include "engine/scene/Container.h"
#include "ui/windows/BaseWindowAnimatedScaleAlpha.h"

namespace pelmora
{

class AdsManager;
class GameController;
class ShopContainer;

/// Offers a hint for a video when the player has none. The level's clock and its zoom rest while it is open.
class HintPackWindow : public BaseWindowAnimatedScaleAlpha
{
public:
    /// `action` runs after the video, rewarded or not.
    void Initialize(Callback action);
    void OnHidden() override;

protected:
    void Build() override;

private:
    void OnVideo();
    void OnReward();
    void OnVideoClosed();
    void SetLevelRunning(bool running);

    Inject<ShopContainer> _shopContainer;
    Inject<AdsManager> _adsManager;
    Inject<GameController> _gameController;
    Callback _action;
};

} // namespace pelmora
