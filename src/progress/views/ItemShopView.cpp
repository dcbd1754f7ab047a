/*
 * Keeps a label in step with one currency's stock and passes taps on to the virtual OnClick.
 */
#include "progress/views/ItemShopView.h"

#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/input/Button.h"
#include "progress/currency/ShopContainer.h"

namespace pelmora
{

void ItemShopView::OnStart()
{
    if (_buyButton)
        _buyButton->OnClick.Subscribe(this, &ItemShopView::OnClick);
    // Draws the current stock at once, without waiting for a change to be announced. Being
    // virtual, this call reaches a subclass's UpdateView too.
    UpdateView(_currencyType);
    _shopContainer->AddObserver(this);
}

void ItemShopView::UpdateView(CurrencyType type)
{
    if (type == _currencyType && _countText)
        _countText->SetText(std::to_string(Stock()));
}

int ItemShopView::Stock() const
{
    return _shopContainer->GetCurrencyCount(_currencyType);
}

} // namespace pelmora
