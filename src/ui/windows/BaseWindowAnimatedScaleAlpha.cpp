/*
 * Shows the window by scaling its content past full size and back while the canvas group fades in,
 * and hides it with a fade alone.
 */
#include "ui/windows/BaseWindowAnimatedScaleAlpha.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Animate.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

namespace
{
// Together they take 0.5 seconds, as long as `WindowsManager::ANIMATION_TIME`. The fade in lasts
// only for the swell, so the window is opaque while it settles.
constexpr float SwellSeconds = 0.3f;
constexpr float SettleSeconds = 0.2f;
} // namespace

void BaseWindowAnimatedScaleAlpha::HideFast()
{
    SetVisible(false);
    Content().SetScale(1);
    Group().SetAlpha(0);
}

void BaseWindowAnimatedScaleAlpha::ShowFast()
{
    Group().SetAlpha(1);
    Content().SetScale(1);
    SetVisible(true);
}

Sequence BaseWindowAnimatedScaleAlpha::Hide()
{
    return Sequence(this).Append(Animate::Fade(Group(), 0, WindowsManager::ANIMATION_TIME)).Append(SwitchTo(false));
}

Sequence BaseWindowAnimatedScaleAlpha::Show()
{
    return SwitchTo(true)
        .Append(Animate::Scale(Content(), _scaleFactor, SwellSeconds))
        .Join(Animate::Fade(Group(), 1, SwellSeconds))
        .Append(Animate::Scale(Content(), 1, SettleSeconds));
}

} // namespace pelmora
