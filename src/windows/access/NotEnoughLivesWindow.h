#pragma once

#include "windows/access/NotEnoughCurrencyWindow.h"

namespace pelmora
{

/// Opens when the player has too few lives to play.
class NotEnoughLivesWindow : public NotEnoughCurrencyWindow
{
protected:
    void Build() override;
    ACurrencyController& Controller() const override;
    CurrencyItemPanel& Counter() const override { return *_livesPanel; }
    RewardedPlacement Placement() const override { return RewardedPlacement::lives_small_pack_reward; }
    void ReportShown() const override;
    void ReportAction(const std::string& action) const override;
};

} // namespace pelmora
