/*
 * Slides a view's node to or from a point off the screen and switches its canvas around the move.
 * Showing and hiding share one stored sequence, so a new call replaces a slide in progress. The
 * start hook runs before the move and the end hook after it; the fast versions run both within the
 * call.
 */
#include "ui/views/ViewAnimatorPos.h"

#include "engine/canvas/Canvas.h"
#include "engine/tween/Animate.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

void ViewAnimatorPos::HideFast()
{
    _slide.Kill();
    SetVisible(false);
    OnStartHide();
    OnHidden();
}

void ViewAnimatorPos::ShowFast()
{
    _slide.Kill();
    SetVisible(true);
    // A killed slide leaves the node where it had got to, so it is put back at the centre.
    GetNode().SetPosition({});
    OnStartShow();
    OnShown();
}

Sequence ViewAnimatorPos::Hide(Side to)
{
    return NewSlide()
        .AppendCallback([this] {
            GetNode().SetPosition({});
            OnStartHide();
        })
        .Append(Animate::Move(GetNode(), OffScreen(to), WindowsManager::ANIMATION_TIME))
        .AppendCallback([this] {
            SetVisible(false);
            OnHidden();
        });
}

Sequence ViewAnimatorPos::Show(Side from)
{
    return NewSlide()
        .AppendCallback([this, from] {
            SetVisible(true);
            GetNode().SetPosition(OffScreen(from));
            OnStartShow();
        })
        .Append(Animate::Move(GetNode(), {}, WindowsManager::ANIMATION_TIME))
        .AppendCallback([this] { OnShown(); });
}

Sequence ViewAnimatorPos::NewSlide()
{
    // A hide that played on would end by switching off a view that has come back meanwhile.
    _slide.Kill();
    return _slide = Sequence(this);
}

void ViewAnimatorPos::SetVisible(bool visible)
{
    const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>();
    canvas->SetEnabled(visible);
    canvas->GetNode().SetActive(visible);
}

Vec2 ViewAnimatorPos::OffScreen(Side side) const
{
    // A node 1000 wide with a multiplier of 1.5 hands on a width of 1500.
    return OffScreenPoint(side, GetNode().Size() * _multiplierPos);
}

} // namespace pelmora
