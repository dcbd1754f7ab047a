/*
 * Charges energy for entering a picture and offers more when the stock is short. The base class
 * handles stock, refill and unlimited periods; this one adds the remote price, the exemptions and
 * the window. `Spend` is the way in: it either runs the caller's callback or leads to the window,
 * whose callback calls `Spend` again. The keys of pictures already paid for are kept in the user
 * data, where old users also get their started pictures entered.
 */
#include "progress/currency/EnergyController.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/documents/LevelInfo.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Statics.h"
#include "progress/ProgressManager.h"
#include "progress/UserDataModel.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/windows/WindowsManager.h"
#include "windows/access/NotEnoughEnergyWindow.h"

namespace pelmora
{

namespace
{

Ref<EnergyController> instance;
const StaticReset reset([] { instance = nullptr; });

} // namespace

EnergyController::EnergyController()
    : ACurrencyController({
          .stock = CurrencyType::Energy,
          .lastRestoreTime = GameConstants::Energy::LastRestoreTimePrefsKey,
          .endUnlimitedTime = GameConstants::Energy::EndUnlimitedTimePrefsKey,
          .enabled = RemoteKey::energy_enabled,
          .cap = RemoteKey::energy_count,
          .restorePeriod = RemoteKey::energy_restore_time,
          .restoreDeadline = MainTimerKeys::EnergyRestore,
          .unlimitedDeadline = MainTimerKeys::EnergyUnlimitedFinished,
      })
{}

Ref<EnergyController> EnergyController::Instance()
{
    return instance;
}

// Runs once per controller, so later remote updates neither replace the instance nor start the
// routine again.
void EnergyController::OnFirstInitialize()
{
    instance = this;
    if (AnalyticsController::IsOldUser())
        _routines.StartRoutine(WaivePriceOfStartedPictures());
}

void EnergyController::UpdateRemoteValues()
{
    // The base goes first, because it refreshes the switch that `IsEnabled` reads below.
    ACurrencyController::UpdateRemoteValues();
    // A negative price could never be paid, and would lock the player out.
    if (IsEnabled())
        _levelPrice = std::max(0, RemoteConfigManager::GetInt(RemoteKey::energy_level_price));
}

bool EnergyController::IsTimeToShowNotEnough(const LevelInfoPtr& picture) const
{
    if (!IsEnabled() || IsUnlimited())
        return false;
    // Hard mode and a picture already paid for need no energy, however low the stock. A null
    // picture has no exemption and is judged by the stock alone.
    if (picture && (picture->IsHardMode() || MainManager::ProgressManager()->IsUnlockedLevelEnergy(picture->Key())))
        return false;
    return Count() < RemoteConfigManager::GetInt(RemoteKey::energy_level_price);
}

bool EnergyController::Spend(Callback onSpendCompleted, Callback onNotEnough)
{
    // Read before the callback, which could change the state. It is also true during an unlimited
    // period, when `TryUse` succeeds without taking anything.
    const bool isCharged = IsEnabled();
    if (!isCharged || TryUse(LevelPrice()))
    {
        Call(onSpendCompleted);
        return isCharged;
    }
    if (onNotEnough)
        onNotEnough();
    else
        OfferMoreEnergy(Guard(this, [this, onSpendCompleted] { Spend(onSpendCompleted); }));
    // The purchase may still follow: the window's callback tries again later, and success is then
    // reported through `onSpendCompleted`, not through this result. If energy is still short, the
    // offer is repeated.
    return false;
}

void EnergyController::OfferMoreEnergy(Callback onEnough)
{
    if (!_windowsManager->IsOpenedAny())
    {
        ShowNotEnoughWindow(nullptr, std::move(onEnough));
        return;
    }
    // Another window is open, so this one takes the place of the last. It receives its callback
    // before it is shown.
    auto* window = _windowsManager->GetWindow<NotEnoughEnergyWindow>();
    window->Initialize(nullptr, std::move(onEnough));
    _windowsManager->CloseLastAndOpenNext(window);
    _windowsManager->ShowWindow(window);
}

void EnergyController::ShowNotEnoughWindow(Callback onClosed, Callback onEnough)
{
    _windowsManager->OpenWindow<NotEnoughEnergyWindow>()->Initialize(std::move(onClosed), std::move(onEnough));
}

/// A player from before energy was introduced goes on with started pictures for free.
Routine EnergyController::WaivePriceOfStartedPictures()
{
    // The managers and the user data may not exist yet when the controller is first initialised.
    // The lines below dereference all three without checks, so they depend on this wait.
    co_await Until([] {
        return MainManager::ProgressManager() && MainManager::DataManager() && MainManager::DataManager()->UserData();
    });

    const ProgressManager& progress = *MainManager::ProgressManager();
    // A reference, so the keys are added to the user data itself and not to a copy.
    std::vector<std::string>& paid = MainManager::DataManager()->UserData()->EnergyUnlockedLevels;
    for (const auto* started : {&progress.GetInProgressImages(), &progress.GetInProgressBookImages()})
    {
        for (const LevelInfoPtr& picture : *started)
        {
            // The routine starts again with each new controller, and the list may already hold
            // paid pictures, so a key that is present is not added twice.
            if (std::ranges::find(paid, picture->Key()) == paid.end())
                paid.push_back(picture->Key());
        }
    }
}

} // namespace pelmora
