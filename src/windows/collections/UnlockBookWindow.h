#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Container.h"
#include "ui/windows/BaseWindowAnimatedScaleAlpha.h"

namespace pelmora
{

class CoinsPanelAnimation;
class AnalyticsController;
class Label;
class RawImage;
class ShopContainer;

/// Offers a locked collection for coins.
class UnlockBookWindow : public BaseWindowAnimatedScaleAlpha
{
public:
    /// `preview` stays the opener's. `onUnlocked` runs after the purchase, once every window has closed.
    void Initialize(std::string bookKey, Texture preview, Callback onUnlocked);

    void OnBack() override;
    void OnHidden() override;

protected:
    void Build() override;

private:
    void BuyByCoins();

    Inject<ShopContainer> _shopContainer;
    Inject<AnalyticsController> _analytics;

    Ref<CoinsPanelAnimation> _coinsPanel;
    Ref<RawImage> _preview;
    Ref<Label> _titleText;
    Ref<Label> _buyByCoinsButtonText;

    std::string _bookKey;
    int _collectionPrice = 0;
    Callback _onUnlocked;
    bool _isBuying = false;
};

} // namespace pelmora
