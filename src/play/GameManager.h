#pragma once

#include "engine/scene/Component.h"
#include "foundation/GameEnums.h"
#include "progress/ProgressTypes.h"

namespace pelmora
{

// UNBUILT
class GameManager : public Component
{
public:
    void StartGame(LevelInfoPtr, std::string /*placement*/, Callback /*onLoaded*/ = {}) {}
    void ShowEventReward(Callback /*onComplete*/ = {}) {}
    void SaveEnergyLivesDefaultValues(GameEnums::AbTestPlacement) {}
    void ChangeCoinsPanelState(bool /*shown*/) {}
};

} // namespace pelmora
