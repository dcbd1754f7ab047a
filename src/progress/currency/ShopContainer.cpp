/*
 * Reads and changes the stock of each currency, hiding that hints and coins are local
 * remote-config values while lives and energy are plain preferences. Changes go through `Store`,
 * which writes the count, tells the observers and saves; after that the used or added event is
 * raised. Observers are also told about all four currencies once remote values are ready.
 */
#include "progress/currency/ShopContainer.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Preferences.h"

#include <algorithm>
#include <limits>

namespace pelmora
{

namespace
{

Ref<ShopContainer> instance;
const StaticReset reset([] { instance = nullptr; });

} // namespace

Ref<ShopContainer> ShopContainer::Instance()
{
    return instance;
}

void ShopContainer::Initialize()
{
    instance = this;
    MainManager::RoutineHost().StartRoutine(FollowRemoteValues());
}

Routine ShopContainer::FollowRemoteValues()
{
    co_await NextFrame();
    // If the defaults were saved before this point, waiting for the event could mean waiting for
    // one that has already passed, so that case is handled directly.
    if (RemoteConfigManager::SavedDefaultConfig())
        OnRemoteValues();
    else
        RemoteConfigManager::SaveDefaultConfig.Subscribe(this, &ShopContainer::OnRemoteValues);
}

void ShopContainer::OnRemoteValues()
{
    if (!RemoteConfigManager::IsInitialized())
        return;
    RemoteConfigManager::SaveIfNotSaved(RemoteKey::hints_count_start);
    // The start values may have changed the counts without a call to `Store`, so displays are
    // refreshed from here.
    for (const CurrencyType type : {CurrencyType::Hint, CurrencyType::Coin, CurrencyType::Life, CurrencyType::Energy})
        UpdateObservers(type);
}

/// Hints and coins are the player's copies of their remote start values, which they follow until their first change.
int ShopContainer::GetCurrencyCount(CurrencyType type) const
{
    switch (type)
    {
    case CurrencyType::Hint:
        return RemoteConfigManager::GetLocalInt(RemoteKey::hints_count_start);
    case CurrencyType::Coin:
        return RemoteConfigManager::GetLocalInt(RemoteKey::coins_count);
    // A damaged or edited file could hold less than nothing.
    case CurrencyType::Life:
        return std::max(Preferences::GetInt(GameConstants::Lives::CurrencyPrefsKey), 0);
    case CurrencyType::Energy:
        return std::max(Preferences::GetInt(GameConstants::Energy::CurrencyPrefsKey), 0);
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

void ShopContainer::Store(CurrencyType type, int count)
{
    switch (type)
    {
    case CurrencyType::Hint:
        RemoteConfigManager::SetLocalInt(RemoteKey::hints_count_start, count);
        break;
    case CurrencyType::Coin:
        RemoteConfigManager::SetLocalInt(RemoteKey::coins_count, count);
        break;
    case CurrencyType::Life:
        Preferences::SetInt(GameConstants::Lives::CurrencyPrefsKey, count);
        break;
    case CurrencyType::Energy:
        Preferences::SetInt(GameConstants::Energy::CurrencyPrefsKey, count);
        break;
    }
    // Observers run before the save, so preferences they write go to disk with it, as does the
    // refill time that `TryRestore` stores beforehand.
    UpdateObservers(type);
    Preferences::Save();
}

bool ShopContainer::CanUseCurrencyCount(CurrencyType type, int count) const
{
    // A negative count is refused because subtracting it would add to the stock: 5 - (-3) is 8.
    return count >= 0 && GetCurrencyCount(type) >= count;
}

bool ShopContainer::UseCurrencyCount(CurrencyType type, int count)
{
    if (!CanUseCurrencyCount(type, count))
        return false;
    // Cannot fall below zero after the check above: a stock of 5 less 5 leaves 0, and a request
    // for 6 has already been turned down.
    const int left = GetCurrencyCount(type) - count;
    Store(type, left);
    OnCurrencyUsed.Raise(type, left);
    return true;
}

void ShopContainer::AddCurrencyCount(CurrencyType type, int count)
{
    // Summed in 64 bits, since a stock near the largest `int` would overflow. The result is then
    // held between 0 and that maximum, so a negative count takes units away but stops at zero: 2
    // and -5 give 0.
    const std::int64_t sum = std::int64_t{GetCurrencyCount(type)} + count;
    const int total = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    Store(type, total);
    OnCurrencyAdded.Raise(type, total);
}

} // namespace pelmora
