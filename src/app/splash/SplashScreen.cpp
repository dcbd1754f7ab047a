/*
 * Covers the app with a background and a logo and uncovers it again, by fades or at once. Two
 * alphas decide what is seen, while the canvas being enabled decides whether there is a cover at
 * all. Showing therefore enables the canvas first, and hiding disables it last.
 */
#include "app/splash/SplashScreen.h"

#include "app/MainManager.h"
#include "app/splash/SplashLogo.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Animate.h"

namespace pelmora
{

namespace
{
constexpr float FadeSeconds = 0.3f;
constexpr int OrderBehindWindows = 5;
constexpr int OrderOverEverything = 30'000;
} // namespace

void SplashScreen::OnCreated()
{
    GetNode().KeepAcrossScenes();
    Build();
    SetBehindWindows(false);
    // Only the logo starts out transparent. The background's alpha is left alone, so Initialize
    // can cover the app before any fade has run.
    _logoCanvasGroup->SetAlpha(0);
    _logoAnimator->SetEnabled(false);
}

void SplashScreen::Initialize(Callback onShown)
{
    SetCovering(true);
    MainManager::RoutineHost().StartRoutine(ShowInNextFrame(std::move(onShown)));
}

Routine SplashScreen::ShowInNextFrame(Callback onShown)
{
    co_await NextFrame();
    // The background's fade still takes its 0.3 seconds, so the logo is fully in, and `onShown` is
    // called, about 0.6 seconds after this line. The logo then stays still.
    Show(false).OnComplete(onShown);
}

Sequence SplashScreen::Show(bool withAnimation)
{
    SetCovering(true);
    return Sequence(this)
        .Append(Animate::Fade(*_mainCanvasGroup, 1, FadeSeconds))
        .Append(Animate::Fade(*_logoCanvasGroup, 1, FadeSeconds))
        .AppendCallback([this, withAnimation] { _logoAnimator->SetEnabled(withAnimation); });
}

Sequence SplashScreen::Hide(float delaySeconds)
{
    // The two fades run side by side: with a delay of 1 second the cover is gone after 1.3.
    // HideFast then stops the logo and gives the input back.
    return Sequence(this)
        .AppendInterval(delaySeconds)
        .Append(Animate::Fade(*_mainCanvasGroup, 0, FadeSeconds))
        .Join(Animate::Fade(*_logoCanvasGroup, 0, FadeSeconds))
        .AppendCallback([this] { HideFast(); });
}

void SplashScreen::ShowFast()
{
    SetCovering(true);
    _mainCanvasGroup->SetAlpha(1);
    _logoCanvasGroup->SetAlpha(1);
    _logoAnimator->SetEnabled(true);
}

void SplashScreen::HideFast()
{
    // Disabling the logo also rewinds it to its rest pose.
    _logoAnimator->SetEnabled(false);
    _mainCanvasGroup->SetAlpha(0);
    _logoCanvasGroup->SetAlpha(0);
    SetCovering(false);
}

bool SplashScreen::IsShowing() const
{
    return _canvas->IsEnabled();
}

void SplashScreen::SetBehindWindows(bool behind)
{
    // Windows have to be sorted between these two orders, or the switch makes no difference to
    // them.
    _canvas->SetSortingOrder(behind ? OrderBehindWindows : OrderOverEverything);
}

void SplashScreen::SetCovering(bool covering)
{
    _canvas->SetEnabled(covering);
    // Switched together with the canvas, so that the cover takes input just as long as it is
    // there.
    _mainCanvasGroup->SetBlocksInput(covering);
}

} // namespace pelmora
