/*
 * Moves the content node and fades the canvas group over the same time, between the centre at
 * alpha 1 and an off-screen point at alpha 0. The overloads that take a side remain those of
 * `BaseWindow`, which switch without animation.
 */
#include "ui/windows/BaseWindowAnimatedPosAlpha.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Animate.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

void BaseWindowAnimatedPosAlpha::HideFast()
{
    SetVisible(false);
    Group().SetAlpha(0);
}

void BaseWindowAnimatedPosAlpha::ShowFast()
{
    // Both are restored because an earlier `Hide` leaves the window transparent and its content
    // off the screen.
    Group().SetAlpha(1);
    Content().SetPosition({});
    SetVisible(true);
}

Sequence BaseWindowAnimatedPosAlpha::Hide()
{
    return Sequence(this)
        .AppendCallback([this] { Content().SetPosition({}); })
        .Append(Animate::Move(Content(), OffScreen(_hideSide), WindowsManager::ANIMATION_TIME).SetEase(Ease::InQuad))
        .Join(Animate::Fade(Group(), 0, WindowsManager::ANIMATION_TIME).SetEase(Ease::InQuart))
        .Append(SwitchTo(false));
}

Sequence BaseWindowAnimatedPosAlpha::Show()
{
    return SwitchTo(true)
        .AppendCallback([this] { Content().SetPosition(OffScreen(_showSide)); })
        .Append(Animate::Move(Content(), {}, WindowsManager::ANIMATION_TIME).SetEase(Ease::OutQuad))
        .Join(Animate::Fade(Group(), 1, WindowsManager::ANIMATION_TIME).SetEase(Ease::OutQuart));
}

Vec2 BaseWindowAnimatedPosAlpha::OffScreen(Side side) const
{
    return OffScreenPoint(side, GetNode().Size() * _multiplierPos);
}

} // namespace pelmora
