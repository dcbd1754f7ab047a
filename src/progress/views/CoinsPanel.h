#pragma once

#include "progress/views/ItemShopView.h"

namespace pelmora
{

class CounterPill;

/// The coins counter: `bar.Trailing().AddChild<CoinsPanel>("Coins")`. It takes no taps.
class CoinsPanel : public ItemShopView
{
public:
    CoinsPanel() : ItemShopView(CurrencyType::Coin) {}

    void OnShown();
    void OnHided();
    void UpdateView(CurrencyType type) override;

    /// The coin on the counter, where flying coins land.
    Node& Symbol() const;

protected:
    void OnCreated() override;

    Ref<CounterPill> _pill;
};

/// A coins counter that can be detached from the stock, to count up as coins land.
class CoinsPanelAnimation : public CoinsPanel
{
public:
    /// While it is set, changes of the stock are not shown.
    bool PauseAutoUpdate = false;

    void UpdateView(CurrencyType type) override;
    /// Shows the stock, paused or not.
    void UpdateView();
    void SetCoins(int count);
    /// A negative count is ignored.
    void AddCoin(int count);
    void NotEnoughAnimation();

private:
    int _coinsCount = 0;
};

} // namespace pelmora
