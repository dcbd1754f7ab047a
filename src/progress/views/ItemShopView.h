#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Container.h"
#include "foundation/AObservable.h"
#include "progress/currency/CurrencyType.h"

namespace pelmora
{

class Button;
class Label;
class ShopContainer;

/// The base of the views that follow the stock of one currency. By itself it shows the count as a plain number.
class ItemShopView : public Component, public IObserver<CurrencyType>
{
public:
    explicit ItemShopView(CurrencyType currencyType) : _currencyType(currencyType) {}

    void UpdateView(CurrencyType type) override;

protected:
    void OnStart() override;
    /// A tap on `_buyButton`.
    virtual void OnClick() {}

    int Stock() const;

    const CurrencyType _currencyType;
    Inject<ShopContainer> _shopContainer;
    // Set by the layout, if it has them.
    Ref<Button> _buyButton;
    Ref<Label> _countText;
};

} // namespace pelmora
