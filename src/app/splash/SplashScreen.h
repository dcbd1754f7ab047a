#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace pelmora
{

class Canvas;
class CanvasGroup;
class SplashLogo;

/// The cover with the logo that hides the app while it starts, and while it catches up after an offline start.
/// It lasts for the whole run. No call cancels the animation of an earlier one.
class SplashScreen : public Component
{
public:
    /// Covers the app at once, and fades the logo in from the next frame on.
    void Initialize(Callback onShown);

    /// Fades in the background and then the logo, which goes on to move if `withAnimation` is set.
    Sequence Show(bool withAnimation);
    Sequence Hide(float delaySeconds);
    void ShowFast();
    void HideFast();
    bool IsShowing() const;

    /// It covers everything, except while a window has to be answered on top of it.
    void SetBehindWindows(bool behind);

protected:
    void OnCreated() override;

private:
    void Build();
    Routine ShowInNextFrame(Callback onShown);
    void SetCovering(bool covering);

    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _mainCanvasGroup;
    Ref<CanvasGroup> _logoCanvasGroup;
    Ref<SplashLogo> _logoAnimator;
};

} // namespace pelmora
