/*
 * Runs the win screen for a picture of the day, turning its position into a counter, a pile of
 * earlier pictures and a choice of what comes next. Initialize sets _state and NextLevelInfo,
 * which the later steps read to tell a finished day from one that goes on. A finished day leads
 * back to the menu, and otherwise the next picture is launched after an ad step.
 */
#include "windows/results/DailyWinWindow.h"

#include "engine/canvas/CanvasGroup.h"
#include "menu/access/PictureAccess.h"
#include "menu/daily/DailyLevelsSubtab.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/views/TweenController.h"
#include "windows/effects/Rotator.h"
#include "windows/results/WinView.h"

namespace pelmora
{

void DailyWinWindow::Initialize(const RuntimeLevelData& runtimeLevelData, int state, OptionalReward reward)
{
    WinWindow::Initialize(runtimeLevelData, reward);
    // Turns the position from 0 into a count from 1: 0 gives 1 and 4 gives 5. The upper limit
    // matters because IsDayComplete tests for equality, so a position of 7 also counts as a
    // complete day.
    _state = std::clamp(state + 1, 1, MAX_STATE);
    NextLevelInfo = DailyLevelsSubtab::GetNextLevel();

    _progressText->SetText(fmt::format("{0}/{1}", _state, MAX_STATE));
    // This picture is not part of the pile, so a state of 3 shows two cards and a state of 1 shows
    // none.
    for (int i = 0; i < std::ssize(_backgrounds); ++i)
        _backgrounds[i]->SetActive(i < _state - 1);
    _view->gradient->SetActive(true);
    if (IsDayComplete())
        CelebrateDay();
}

void DailyWinWindow::CelebrateDay()
{
    const DateTime day = DailyLevelsSubtab::SelectedDateTime();
    const std::string month = LocalizationManager::TranslateKey(fmt::format("daily_month_{0}", day.Month()));
    kit::SetWords(*_view->description, kit::Tr(DAILY_END_DESCRIPTION_KEY, month, day.Day()));
    kit::SetWords(_view->next.button->Caption(), DAILY_CONTINUE_BUTTON_KEY);
    _view->description->GetNode().SetActive(true);
    Animate::Fade(_shine->GetNode().SetActive(true).Ensure<CanvasGroup>().SetAlpha(0), 1, 1);
    _shine->Play();
}

void DailyWinWindow::ResetView()
{
    WinWindow::ResetView();
    // CelebrateDay is what turns the shine on, so it has to be put away here or the next,
    // unfinished day would show it.
    _shine->Stop();
    _shine->GetNode().SetActive(false);
    _state = 0;
}

void DailyWinWindow::RunEndChain()
{
    ShowAdRewardAndGift(InterstitialPlacement::winscreen_show_daily, [this] { CompleteShowing(); });
}

void DailyWinWindow::ShowChoices()
{
    _view->next.SetShown(true);
    // A complete day offers no next picture and no cross, which leaves the continue button as the
    // way on.
    _view->ShowNextPicture(IsDayComplete() ? nullptr : NextLevelInfo);
    _view->close->GetNode().SetActive(!IsDayComplete());
}

void DailyWinWindow::OnClickContinue()
{
    ReportAction("continue");
    if (IsDayComplete() || !NextLevelInfo)
    {
        _tweenController->FromWinToMenu();
        return;
    }
    // Access is asked for before the ad and again in CheckAccess after it, where lives are checked
    // too and the picture is launched.
    const Callback afterAd = [this] { CheckAccess(NextLevelInfo); };
    Access(NextLevelInfo)
        .Do([this, afterAd] { ShowInter(InterstitialPlacement::winscreen_daily_next, afterAd); })
        .Run();
}

void DailyWinWindow::CheckAccess(const LevelInfoPtr& picture)
{
    Access(picture).CheckLives().LaunchNext("win_screen").Run();
}

void DailyWinWindow::OnClickClose()
{
    ReportAction("skip");
    ShowInter(InterstitialPlacement::winscreen_daily_back, [this] { _tweenController->FromWinToMenu(); });
}

} // namespace pelmora
