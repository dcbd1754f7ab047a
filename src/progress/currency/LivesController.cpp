/*
 * Supplies the refilling currency of the base class with the settings of lives and a fixed price
 * of one. Stock, refill and unlimited periods remain the work of the base.
 */
#include "progress/currency/LivesController.h"

#include "app/GameConstants.h"
#include "engine/core/Statics.h"

namespace pelmora
{

namespace
{

Ref<LivesController> instance;
const StaticReset reset([] { instance = nullptr; });

} // namespace

LivesController::LivesController()
    : ACurrencyController({
          .stock = CurrencyType::Life,
          .lastRestoreTime = GameConstants::Lives::LastRestoreTimePrefsKey,
          .endUnlimitedTime = GameConstants::Lives::EndUnlimitedTimePrefsKey,
          .enabled = RemoteKey::lifes_enabled,
          .cap = RemoteKey::lifes_count,
          .restorePeriod = RemoteKey::lifes_restore_time,
          .restoreDeadline = MainTimerKeys::LifeRestore,
          .unlimitedDeadline = MainTimerKeys::LifeUnlimitedFinished,
      })
{}

Ref<LivesController> LivesController::Instance()
{
    return instance;
}

void LivesController::OnFirstInitialize()
{
    // Set here and not in the constructor, so `Instance` does not hand out a controller whose
    // settings have not been loaded.
    instance = this;
}

// The picture plays no part, unlike with energy. At a price of one, only an empty stock is too
// little.
bool LivesController::IsTimeToShowNotEnough(const LevelInfoPtr&) const
{
    return IsEnabled() && !IsUnlimited() && Count() <= 0;
}

bool LivesController::TryUse(int)
{
    // The argument is dropped: a call with 3 still takes a single life.
    return ACurrencyController::TryUse(1);
}

} // namespace pelmora
