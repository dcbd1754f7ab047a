/*
 * Passes on the player's answer and fades the timer chip in and out with the window. Once hiding
 * starts both answers are dropped, and only `onHidden` is still to run.
 */
#include "ui/dialogs/QuitGameWindow.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Animate.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

namespace
{
constexpr float TimerFadeSeconds = 0.3f;
}

void QuitGameWindow::Initialize(Callback onContinue, Callback onQuit, Callback onHidden)
{
    FadeTimer(1);
    _onContinue = std::move(onContinue);
    _onQuit = std::move(onQuit);
    _onHidden = std::move(onHidden);
}

void QuitGameWindow::ShowFast()
{
    // A fade still running from `Initialize` would write over the alpha set next.
    _timerFade.Kill();
    _timerCanvasGroup->SetAlpha(1);
    BaseWindowAnimatedPos::ShowFast();
}

void QuitGameWindow::OnStartHide()
{
    FadeTimer(0);
    _onContinue = nullptr;
    _onQuit = nullptr;
}

void QuitGameWindow::Answer(Callback& callback)
{
    // Runs before the window closes, because `OnStartHide` empties both answers.
    CallOnce(callback);
    // The answer may have closed this window already, or opened another over it.
    _windowsManager->Close(*this);
}

void QuitGameWindow::FadeTimer(float alpha)
{
    _timerFade.Kill();
    _timerFade = Animate::Fade(*_timerCanvasGroup, alpha, TimerFadeSeconds);
}

} // namespace pelmora
