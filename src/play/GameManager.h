#pragma once

#include "engine/scene/Component.h"
#include "foundation/GameEnums.h"
#include "progress/ProgressTypes.h"
#include "windows/access/GiftWindow.h"

namespace pelmora
{

class EventInfo;

// UNBUILT
class GameManager : public Component
{
public:
    void StartGame(LevelInfoPtr, std::string /*placement*/, Callback /*onLoaded*/ = {}) {}
    void ShowEventReward(Callback /*onComplete*/ = {}) {}
    void StartNextGame(LevelInfoPtr, std::string /*placement*/) {}
    void StartTutorial(std::string /*placement*/, bool /*fast*/) {}
    void CheckBonusImage(bool /*fromDeepLink*/) {}
    void TryShowGift(GiftWindow::Placement, Callback onClosed) { Call(onClosed); }
    /// The event whose end is to be announced, or null.
    std::shared_ptr<EventInfo> IsTimeToShowEventTimeOver() const { return nullptr; }
    void ShowEventTimeOver(std::shared_ptr<EventInfo>) {}
    int PopUpShowCount() const { return 0; }
    int GameDayLoginForPopUp() const { return 0; }
    void PopUpShow() {}
    void ShowRateUs(Callback onClosed) { Call(onClosed); }
    bool FromDeepLink = false;
    static void SaveEnergyLivesDefaultValues(GameEnums::AbTestPlacement) {}
    void ChangeCoinsPanelState(bool /*shown*/) {} // FilteredTab::ShowCoinsPanel
};

} // namespace pelmora
