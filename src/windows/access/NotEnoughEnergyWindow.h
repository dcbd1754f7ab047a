#pragma once

#include "windows/access/NotEnoughCurrencyWindow.h"

namespace pelmora
{

/// Opens when the player has too little energy to enter a picture.
class NotEnoughEnergyWindow : public NotEnoughCurrencyWindow
{
protected:
    void Build() override;
    ACurrencyController& Controller() const override;
    CurrencyItemPanel& Counter() const override { return *_energyPanel; }
    RewardedPlacement Placement() const override { return RewardedPlacement::energy_small_pack_reward; }
    void ReportShown() const override;
    void ReportAction(const std::string& action) const override;
};

} // namespace pelmora
