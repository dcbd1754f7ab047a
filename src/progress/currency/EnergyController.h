#pragma once

#include "progress/currency/ACurrencyController.h"

namespace pelmora
{

class WindowsManager;

/// Energy, the price of entering a picture.
class EnergyController : public ACurrencyController
{
public:
    EnergyController();

    /// Empty until `Initialize`.
    static Ref<EnergyController> Instance();

    int LevelPrice() const override { return _levelPrice; }
    bool IsTimeToShowNotEnough(const LevelInfoPtr& picture) const override;

    /// Pays for a picture and calls `onSpendCompleted`. While energy is switched off it lets the player in too, but
    /// returns false. When energy is short it calls `onNotEnough` or, without one, offers more and then tries again.
    bool Spend(Callback onSpendCompleted, Callback onNotEnough = nullptr);
    void ShowNotEnoughWindow(Callback onClosed, Callback onEnough);

protected:
    void OnFirstInitialize() override;
    void UpdateRemoteValues() override;

private:
    void OfferMoreEnergy(Callback onEnough);
    Routine WaivePriceOfStartedPictures();

    Inject<WindowsManager> _windowsManager;
    RoutineRunner _routines;
    int _levelPrice = 0;
};

} // namespace pelmora
