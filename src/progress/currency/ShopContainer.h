#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/AObservable.h"
#include "progress/currency/CurrencyType.h"

namespace pelmora
{

/// The player's stock of the four currencies, kept in the preferences. Lives and energy are changed only through
/// their controllers, which add the cap and the refill.
class ShopContainer : public AObservable<CurrencyType>
{
public:
    /// Each carries the currency and its new count, and is raised after the observers have been told.
    Event<CurrencyType, int> OnCurrencyUsed;
    Event<CurrencyType, int> OnCurrencyAdded;

    /// Empty until `Initialize`.
    static Ref<ShopContainer> Instance();

    /// Observers that came earlier are kept.
    void Initialize() override;

    int GetCurrencyCount(CurrencyType type) const;
    bool CanUseCurrencyCount(CurrencyType type, int count) const;
    /// Changes nothing, and returns false, when the stock is short or `count` is negative.
    bool UseCurrencyCount(CurrencyType type, int count);
    void AddCurrencyCount(CurrencyType type, int count);

private:
    Routine FollowRemoteValues();
    void OnRemoteValues();
    void Store(CurrencyType type, int count);
};

} // namespace pelmora
