#pragma once

#include "engine/scene/Container.h"
#include "ui/windows/BaseWindowAnimatedAlpha.h"
#include "windows/access/DialogPreview.h"

namespace pelmora
{

class CoinsPanelAnimation;
class GameManager;
class ShopContainer;

/// Unlocks a premium picture for coins.
class GetPremiumLevelWindow : public BaseWindowAnimatedAlpha
{
public:
    /// `onUnlocked` runs once the dialog has closed after the purchase; `closeCallback` when the player backs out.
    void Initialize(const LevelInfoPtr& levelInfo, Callback onUnlocked, Callback closeCallback,
                    bool coinsPanelInCenter);
    void OnBack() override;
    void OnHidden() override;

protected:
    void Build() override;

private:
    void PlaceCoins(bool inCenter);
    void OnBuy();

    Inject<ShopContainer> _shopContainer;
    Inject<GameManager> _gameManager;
    DialogPreview _preview;
    Ref<CoinsPanelAnimation> _coinsPanel;
    Ref<Label> _priceText;

    std::string _key;
    int _price = 0;
    Callback _onUnlocked;
    Callback _closeCallback;
    /// Runs between the payment and the close.
    Tween _unlocking;
};

} // namespace pelmora
