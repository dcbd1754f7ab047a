/*
 * Shows two arrows moving apart, with an optional shadow that fades along with them. Show and Hide
 * first bring running animations to their end, then start a new fade; the spread begins after the
 * fade in and runs in a sequence of its own.
 */
#include "play/tutorial/ZoomHand.h"

#include "engine/tween/Animate.h"
#include "ui/kit/Kit.h"

namespace pelmora
{
namespace
{

constexpr float FadeTime = 0.3f;
constexpr float SpreadTime = 1;
// Of the top arrow; the bottom one mirrors it.
constexpr Vec2 StartPos{50, 50};
constexpr Vec2 EndPos{150, 150};

Node& Arrow(Node& parent, std::string name, float angle)
{
    Node& arrow = parent.AddChild(std::move(name)).Place(Anchor::Center, {110, 110}).SetRotation(angle);
    kit::DropShadow(arrow, 55, kit::Tone::Faded(kit::Tone::Ink, 0.35f));
    kit::Shape(arrow, "Disc", Sprite::Pill(), kit::Tone::White);
    kit::Icon(arrow, "arrow_upward", 72, kit::Tone::Accent);
    return arrow;
}

} // namespace

ZoomHand::ZoomHand(CanvasGroup* shadow) : _shadow(shadow) {}

void ZoomHand::OnCreated()
{
    // The box is 300 by 300, so the arrows, centred on it, end their move at opposite corners.
    _group = GetNode().Place(Anchor::Center, EndPos * 2).Add<CanvasGroup>();
    _topArrow = Arrow(GetNode(), "TopArrow", -45);
    _bottomArrow = Arrow(GetNode(), "BottomArrow", 135);
    HideFast();
}

Sequence ZoomHand::Show(Vec2 localPosition)
{
    FinishAnimations();
    const auto appear = [this, localPosition] {
        ResetArrows();
        if (_shadow)
            _shadow->GetNode().SetActive(true).SetAsLastSibling();
        GetNode().SetActive(true).SetLocalPosition(localPosition).SetAsLastSibling();
    };
    // The returned sequence ends with the 0.3 second fade and only starts the spread, so a caller
    // that waits for it does not wait for the arrows' one-second move.
    return _sequence = Sequence(this).AppendCallback(appear).Append(Fade(1)).AppendCallback([this] { Spread(); });
}

Sequence ZoomHand::Hide()
{
    FinishAnimations();
    return _sequence = Fade(0).AppendCallback([this] { Deactivate(); });
}

void ZoomHand::HideFast()
{
    FinishAnimations();
    Deactivate();
}

void ZoomHand::SetParent(Node& parent, bool resetScale)
{
    GetNode().SetParentInPlace(parent);
    if (resetScale)
        GetNode().SetScale(1);
}

// The order matters: the last step of Show's sequence starts the spread, so the spread is
// completed second.
void ZoomHand::FinishAnimations()
{
    _sequence.Complete();
    _spread.Complete();
}

Sequence ZoomHand::Fade(float alpha)
{
    const Sequence fade = Sequence(this).Append(Animate::Fade(*_group, alpha, FadeTime));
    return _shadow ? fade.Join(Animate::Fade(*_shadow, alpha, FadeTime)) : fade;
}

void ZoomHand::Spread()
{
    _spread = Sequence(this)
                  .Append(Animate::Move(*_topArrow, EndPos, SpreadTime))
                  .Join(Animate::Move(*_bottomArrow, -EndPos, SpreadTime));
}

// Works with no shadow, since a null group is skipped. The arrows go back to 50 and -50, ready for
// another show.
void ZoomHand::Deactivate()
{
    for (const Ref<CanvasGroup>& group : {_group, _shadow})
    {
        if (group)
            group->SetAlpha(0).GetNode().SetActive(false);
    }
    ResetArrows();
}

void ZoomHand::ResetArrows()
{
    _topArrow->SetPosition(StartPos);
    _bottomArrow->SetPosition(-StartPos);
}

} // namespace pelmora
