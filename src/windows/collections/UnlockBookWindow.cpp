/*
 * Sells one collection for coins. Initialize fixes the price and the key, BuyByCoins takes the
 * coins, unlocks the collection and closes the windows, and OnBack gives the offer up. `_isBuying`
 * is set once the coins are taken and holds off a second purchase and the back button until
 * OnHidden resets it.
 */
#include "windows/collections/UnlockBookWindow.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/documents/BookInfo.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/graphics/RawImage.h"
#include "foundation/utilities/CurrencyExtensions.h"
#include "progress/ProgressManager.h"
#include "progress/currency/ShopContainer.h"
#include "progress/views/CoinsPanel.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/kit/Words.h"
#include "ui/windows/WindowsManager.h"
#include "windows/collections/CollectionPieces.h"

namespace pelmora
{

namespace
{

int CollectionPrice()
{
    const int price = RemoteConfigManager::GetInt(RemoteKey::collection_price);
    // Zero is a valid price; a negative one, such as -1, is replaced by the value read with the
    // second argument set.
    return price >= 0 ? price : RemoteConfigManager::GetInt(RemoteKey::collection_price, true);
}

} // namespace

void UnlockBookWindow::Initialize(std::string bookKey, Texture preview, Callback onUnlocked)
{
    _bookKey = std::move(bookKey);
    _onUnlocked = std::move(onUnlocked);
    // Read once, so that the price on the button is the price charged even if the remote value
    // changes meanwhile.
    _collectionPrice = CollectionPrice();

    const BookInfoPtr book = MainManager::ProgressManager()->GetBookFromName(_bookKey);
    CollectionPieces::ShowTitle(*_titleText, "unlock_collection_window_title", book ? book->Title() : _bookKey);
    kit::SetWords(*_buyByCoinsButtonText, kit::Raw(CurrencyExtensions::ToCurrencyString(_collectionPrice)));
    _coinsPanel->UpdateView();
    _preview->SetTexture(std::move(preview));
}

void UnlockBookWindow::BuyByCoins()
{
    if (_isBuying || _bookKey.empty())
        return;
    // This both checks the balance and takes the coins, so nothing may be unlocked when it fails.
    if (!_shopContainer->UseCurrencyCount(CurrencyType::Coin, _collectionPrice))
    {
        _coinsPanel->NotEnoughAnimation();
        _coinsPanel->PauseAutoUpdate = true;
        return;
    }

    _isBuying = true;
    const std::string bookKey = std::exchange(_bookKey, {});
    const std::string coins = GameConstants::AnalyticsCoinsKey;
    _analytics->RewardedCollectionConvert({coins, coins, static_cast<double>(_collectionPrice), coins},
                                          PurchaseParams::Units(GameConstants::AnalyticsCollectionKey, bookKey));
    // Unlocked before the windows close, so that `_onUnlocked` finds the collection open.
    MainManager::ProgressManager()->UnlockBook(bookKey);
    _windowsManager->CloseAll(true).OnComplete(std::exchange(_onUnlocked, nullptr));
}

void UnlockBookWindow::OnBack()
{
    if (_isBuying)
        return;
    BaseWindowAnimatedScaleAlpha::OnBack();
    _onUnlocked = nullptr;
    // An empty key makes BuyByCoins ignore a tap while the window is still closing.
    _bookKey.clear();
}

void UnlockBookWindow::OnHidden()
{
    _preview->SetTexture({});
    _coinsPanel->PauseAutoUpdate = false;
    _isBuying = false;
}

} // namespace pelmora
