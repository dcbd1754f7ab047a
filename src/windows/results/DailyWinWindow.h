#pragma once

#include "windows/results/WinWindow.h"

namespace pelmora
{

/// The win screen of daily pictures, which shows how far the player has got through the day.
class DailyWinWindow : public WinWindow
{
public:
    static constexpr char DAILY_END_DESCRIPTION_KEY[] = "win_daily_description";
    static constexpr char DAILY_CONTINUE_BUTTON_KEY[] = "win_daily_continue_btn";
    static constexpr int MAX_STATE = 5;

    /// `state` is the picture's position in its day, from 0.
    void Initialize(const RuntimeLevelData& runtimeLevelData, int state, OptionalReward reward);

protected:
    void Build() override;
    void ResetView() override;
    void RunEndChain() override;
    void ShowChoices() override;
    void OnClickContinue() override;
    void OnClickClose() override;
    void CheckAccess(const LevelInfoPtr& picture) override;

private:
    bool IsDayComplete() const { return _state == MAX_STATE; }
    void CelebrateDay();

    Ref<Label> _progressText;
    /// The day's earlier pictures, as a pile under this one.
    std::vector<Ref<Node>> _backgrounds;
    Ref<Rotator> _shine;
    int _state = 0;
};

} // namespace pelmora
