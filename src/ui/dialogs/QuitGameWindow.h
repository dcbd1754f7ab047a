#pragma once

#include "ui/windows/BaseWindowAnimatedPos.h"

namespace pelmora
{

/// Asks before a timed picture is left, while its clock stands still. Every way out goes through one of the two
/// answers, since the clock would otherwise stay stopped.
class QuitGameWindow : public BaseWindowAnimatedPos
{
public:
    /// At most one of the first two runs, as the player answers; `onHidden` runs however the window goes.
    void Initialize(Callback onContinue, Callback onQuit, Callback onHidden);

    void ShowFast() override;
    void OnStartHide() override;
    void OnHidden() override { Call(_onHidden); }

protected:
    void Build() override;

private:
    void OnContinue() { Answer(_onContinue); }
    void OnQuit() { Answer(_onQuit); }
    void Answer(Callback& callback);
    void FadeTimer(float alpha);

    Ref<CanvasGroup> _timerCanvasGroup;
    Tween _timerFade;
    Callback _onContinue;
    Callback _onQuit;
    Callback _onHidden;
};

} // namespace pelmora
