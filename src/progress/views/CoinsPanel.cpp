/*
 * Shows the coin stock on a pill, which OnCreated must add before any update can write to it. The
 * animated panel keeps a count of its own, which may drift from the stock until UpdateView without
 * arguments brings it back.
 */
#include "progress/views/CoinsPanel.h"

#include "engine/scene/Node.h"
#include "foundation/utilities/CurrencyExtensions.h"
#include "ui/kit/Buttons.h"

#include <limits>

namespace pelmora
{

void CoinsPanel::OnCreated()
{
    _pill = GetNode().Add<CounterPill>("coin", _taps);
    _buyButton = _pill->Button();
    if (_shopContainer)
        UpdateView(_currencyType);
}

void CoinsPanel::OnClick()
{
    OnClickEvent.Raise();
}

void CoinsPanel::OnShown()
{
    GetNode().SetActive(true);
    UpdateView(_currencyType);
}

void CoinsPanel::OnHided()
{
    GetNode().SetActive(false);
}

void CoinsPanel::UpdateView(CurrencyType type)
{
    if (type == _currencyType)
        _pill->SetCount(CurrencyExtensions::ToCurrencyString(Stock()));
}

Node& CoinsPanel::Symbol() const
{
    return _pill->Symbol();
}

void CoinsPanelAnimation::UpdateView(CurrencyType)
{
    if (!PauseAutoUpdate)
        UpdateView();
}

void CoinsPanelAnimation::UpdateView()
{
    SetCoins(Stock());
}

void CoinsPanelAnimation::SetCoins(int count)
{
    _coinsCount = count;
    // A negative count is shown as 0 but kept: after -5, adding 3 gives -2 and still shows 0.
    _pill->SetCount(CurrencyExtensions::ToCurrencyString(std::max(count, 0)));
}

void CoinsPanelAnimation::AddCoin(int count)
{
    if (count >= 0)
        SetCoins(std::min(_coinsCount, std::numeric_limits<int>::max() - count) + count);
}

void CoinsPanelAnimation::NotEnoughAnimation()
{
    _pill->Shake();
}

} // namespace pelmora
