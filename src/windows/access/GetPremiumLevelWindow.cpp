/*
 * Sells one picture for coins. `Initialize` stores the key and the price, `OnBuy` pays, unlocks
 * and starts a short pause, and the end of the pause closes the dialog and hands over to
 * `onUnlocked`. While the pause runs, both buying and backing out are ignored. The game's coins
 * panel is switched off in `Initialize` and back on in `OnHidden`.
 */
#include "windows/access/GetPremiumLevelWindow.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/LibraryManager.h"
#include "content/documents/LevelInfo.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/tween/Animate.h"
#include "foundation/utilities/CurrencyExtensions.h"
#include "play/GameManager.h"
#include "progress/ProgressManager.h"
#include "progress/UnlockSource.h"
#include "progress/currency/ShopContainer.h"
#include "progress/views/CoinsPanel.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

void GetPremiumLevelWindow::Initialize(const LevelInfoPtr& levelInfo, Callback onUnlocked, Callback closeCallback,
                                       bool coinsPanelInCenter)
{
    _key = levelInfo->key;
    _onUnlocked = std::move(onUnlocked);
    _closeCallback = std::move(closeCallback);
    // Read once per showing, so the price on the button is the price charged.
    _price = RemoteConfigManager::GetInt(RemoteKey::price_of_premium_level);

    _preview.Show(*levelInfo);
    _priceText->SetText(CurrencyExtensions::ToCurrencyString(_price));
    PlaceCoins(coinsPanelInCenter);
    _coinsPanel->OnShown();
    _gameManager->ChangeCoinsPanelState(false);
}

void GetPremiumLevelWindow::OnBuy()
{
    constexpr float PauseSeconds = 0.5f;
    if (_unlocking.IsActive())
        return;
    if (!_shopContainer->UseCurrencyCount(CurrencyType::Coin, _price))
        return _coinsPanel->NotEnoughAnimation();

    MainManager::ProgressManager()->UnlockLevel(_key, UnlockSource::PremiumLevel);
    MainManager::LibraryManager()->RefreshLibrary();
    if (auto* analytics = AnalyticsController::Instance())
        analytics->RewardedPremiumLevelConvert(PurchaseParams::Coins(_price),
                                               PurchaseParams::Units(GameConstants::AnalyticsPremiumLevelKey, _key));
    _unlocking = Animate::After(this, PauseSeconds, [this] {
        const Callback onUnlocked = std::exchange(_onUnlocked, nullptr);
        _windowsManager->Close(*this).OnComplete(onUnlocked);
    });
}

void GetPremiumLevelWindow::OnBack()
{
    // The picture is already paid for here, and backing out would run the wrong callback.
    if (_unlocking.IsActive())
        return;
    // `closeCallback` doesn't wait for the close to complete, unlike `onUnlocked`.
    _windowsManager->Close(*this);
    CallOnce(_closeCallback);
}

void GetPremiumLevelWindow::OnHidden()
{
    // A pause cut short by hiding must not close the window later.
    _unlocking.Kill();
    _preview.Release();
    _coinsPanel->OnHided();
    _closeCallback = nullptr;
    _gameManager->ChangeCoinsPanelState(true);
}

} // namespace pelmora
