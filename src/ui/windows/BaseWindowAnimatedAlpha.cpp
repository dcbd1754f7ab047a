/*
 * Fades the window through its canvas group and leaves the content where it is. The window is
 * switched on before the fade in and off after the fade out, as neither would be seen on a
 * disabled canvas.
 */
#include "ui/windows/BaseWindowAnimatedAlpha.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Animate.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

void BaseWindowAnimatedAlpha::HideFast()
{
    SetVisible(false);
    Group().SetAlpha(0);
}

void BaseWindowAnimatedAlpha::ShowFast()
{
    SetVisible(true);
    Group().SetAlpha(1);
}

Sequence BaseWindowAnimatedAlpha::Hide()
{
    return Sequence(this)
        .Append(Animate::Fade(Group(), 0, WindowsManager::ANIMATION_TIME).SetEase(Ease::InQuad))
        .Append(SwitchTo(false));
}

Sequence BaseWindowAnimatedAlpha::Show()
{
    return SwitchTo(true).Append(Animate::Fade(Group(), 1, WindowsManager::ANIMATION_TIME).SetEase(Ease::OutQuad));
}

} // namespace pelmora
