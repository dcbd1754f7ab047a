#pragma once

#include "engine/scene/Container.h"
#include "services/ads/AdPlacements.h"
#include "ui/windows/BaseWindowAnimatedPosAlpha.h"

namespace pelmora
{

class ACurrencyController;
class AdsManager;
class CurrencyItemPanel;
class Label;
class MessageBus;

namespace kit
{
struct DialogLook;
}

/// Offers the energy or the life that the player lacks for a video, and waits for it to come back by itself.
/// As soon as there is enough, however that came about, it closes and lets its caller try again.
class NotEnoughCurrencyWindow : public BaseWindowAnimatedPosAlpha
{
public:
    /// `onClosed` runs whenever the dialog has hidden, on the way to `onBuySuccess` too.
    void Initialize(Callback onClosed, Callback onBuySuccess);

    void OnBack() override;
    void OnShowed() override;
    void OnStartHide() override;
    void OnHidden() override;

protected:
    virtual ACurrencyController& Controller() const = 0;
    virtual CurrencyItemPanel& Counter() const = 0;
    virtual RewardedPlacement Placement() const = 0;
    virtual void ReportShown() const = 0;
    virtual void ReportAction(const std::string& action) const = 0;

    void BuildDialog(const kit::DialogLook& look);
    /// A tap on a counter: the player looks at the stock, so the dialog no longer closes by itself.
    void OnClickCurrencyPanel();

    Ref<CurrencyItemPanel> _energyPanel;
    Ref<CurrencyItemPanel> _livesPanel;

private:
    bool HasEnough() const;
    void OnVideo();
    void OnRestored();
    void CloseAndRetry(bool retry);
    void Listen();
    void StopListening();

    Inject<AdsManager> _adsManager;
    Inject<MessageBus> _messageBus;
    Ref<Label> _videoText;
    Callback _onClosed;
    Callback _onBuySuccess;
    bool _busy = false;
};

} // namespace pelmora
