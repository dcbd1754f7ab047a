#pragma once

#include "engine/core/Event.h"
#include "progress/views/CounterPill.h"
#include "progress/views/ItemShopView.h"

namespace pelmora
{

/// The coins counter: `bar.Trailing().AddChild<CoinsPanel>("Coins")`. By default taps pass through it; one that
/// takes them does nothing of its own and tells whoever listens.
class CoinsPanel : public ItemShopView
{
public:
    explicit CoinsPanel(CounterPill::Taps taps = CounterPill::Taps::PassThrough)
        : ItemShopView(CurrencyType::Coin), _taps(taps)
    {}

    Event<> OnClickEvent;

    void OnShown();
    void OnHided();
    void UpdateView(CurrencyType type) override;

    /// The coin on the counter, where flying coins land.
    Node& Symbol() const;

protected:
    void OnCreated() override;
    void OnClick() override;

    const CounterPill::Taps _taps;
    Ref<CounterPill> _pill;
};

/// A coins counter that can be detached from the stock, to count up as coins land.
class CoinsPanelAnimation : public CoinsPanel
{
public:
    using CoinsPanel::CoinsPanel;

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
