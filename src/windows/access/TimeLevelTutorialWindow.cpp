/*
 * Shows the time limit of a level and passes Play on to the caller, without closing itself.
 */
#include "windows/access/TimeLevelTutorialWindow.h"

#include "content/documents/LevelInfo.h"
#include "progress/ApplicationData.h"
#include "ui/localization/LocalizationText.h"

namespace pelmora
{

void TimeLevelTutorialWindow::Initialize(const LevelInfoPtr& levelInfo, Callback onUnlocked, bool withImageBlock)
{
    // A limit of 90 seconds is shown as 1 and 30.
    const TimeSpan limit = TimeSpan::FromSeconds(levelInfo->levelTime);
    LocalizationText::Set(*_timerText, TIMER_TEMPLATE_KEY, limit.Minutes(), limit.Seconds());
    _preview.Show(*levelInfo, withImageBlock);
    _onUnlocked = std::move(onUnlocked);
}

void TimeLevelTutorialWindow::OnStartShow()
{
    ApplicationData::SetTimeLevelOpened(true);
}

void TimeLevelTutorialWindow::OnShowed()
{
    // A pause left from an earlier press must not block the button on a new showing.
    _pressPause.Kill();
}

void TimeLevelTutorialWindow::OnPlay()
{
    constexpr float PauseSeconds = 2;
    // Presses during the 2-second pause are dropped, so a double tap doesn't run the callback
    // twice.
    if (_pressPause.IsActive())
        return;
    _pressPause = Sequence(this).AppendInterval(PauseSeconds);
    Call(_onUnlocked);
}

void TimeLevelTutorialWindow::OnHidden()
{
    _preview.Release();
    _onUnlocked = nullptr;
}

} // namespace pelmora
