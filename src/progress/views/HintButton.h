#pragma once

#include "engine/tween/Tween.h"
#include "progress/views/ItemShopView.h"

namespace pelmora
{

class GameController;
class PinchableScrollRect;
class WindowsManager;

/// The game screen's hint button: `footer.AddChild<HintButton>("Hint").SetZoom(zoom)`. A tap spends a hint, or offers
/// one for a video when there is none. A hint that is paid for but cannot be shown after all goes back into stock.
class HintButton : public ItemShopView
{
public:
    static constexpr float Size = 150;

    HintButton() : ItemShopView(CurrencyType::Hint) {}

    /// The view that zooms out before a hint is shown.
    HintButton& SetZoom(PinchableScrollRect& zoom);

    void UpdateView(CurrencyType type) override;

    /// Bounces after every 7 s from now on. Stop a running loop first.
    void StartAnimation();
    void StopAnimation();
    /// One double bounce.
    Sequence Animate();

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDisable() override;
    void OnClick() override;

    // All that it asks of the level.
    virtual bool CanHint() const;
    virtual Tween ZoomOut();
    virtual void ShowHint();

private:
    Routine GiveHint();
    void Refund();

    Inject<GameController> _gameController;
    Inject<WindowsManager> _windowsManager;
    Ref<PinchableScrollRect> _zoom;
    Ref<Node> _counterWrapper;
    Ref<Node> _adCounterWrapper;
    Tween _bounceSequence;
    /// A hint is paid for and not shown yet.
    bool _isBusy = false;
};

} // namespace pelmora
