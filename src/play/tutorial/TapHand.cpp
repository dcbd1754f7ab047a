/*
 * Fades a pointing hand in at a world or local position, moves it and fades it out. Showing and
 * hiding share one tracked sequence, so starting either ends the other; moves run in sequences of
 * their own.
 */
#include "play/tutorial/TapHand.h"

#include "engine/tween/Animate.h"
#include "ui/kit/Kit.h"

namespace pelmora
{
namespace
{

constexpr float FadeTime = 0.3f;
constexpr float MoveTime = 1;
constexpr Vec2 HandSize{200, 260};
// A fraction of HandSize: 0.39 * 200 = 78 and 0.95 * 260 = 247. As the pivot it keeps the
// fingertip on the target at whatever angle the hand turns.
constexpr Vec2 Fingertip{0.39f, 0.95f};

} // namespace

void TapHand::OnCreated()
{
    GetNode().Place(Anchor::Center, HandSize).SetPivot(Fingertip);
    _group = GetNode().Add<CanvasGroup>();
    kit::Picture(GetNode(), "Hand", Sprite::Art("hand"), HandSize);
    HideFast();
}

Sequence TapHand::Show(Vec2 worldPosition, float angle)
{
    return Appear([this, worldPosition] { GetNode().SetWorldPosition(worldPosition); }, angle);
}

Sequence TapHand::ShowLocal(Vec2 localPosition, float angle)
{
    return Appear([this, localPosition] { GetNode().SetLocalPosition(localPosition); }, angle);
}

Sequence TapHand::Appear(Callback place, float angle)
{
    return NewSequence()
        .AppendCallback([this, place, angle] {
            GetNode().SetActive(true).SetRotation(angle).SetAsLastSibling();
            // Placed during playback, so a local position counts from the parent the hand has by
            // then.
            place();
        })
        .Append(Animate::Fade(*_group, 1, FadeTime));
}

Sequence TapHand::Hide()
{
    return NewSequence().Append(Animate::Fade(*_group, 0, FadeTime)).AppendCallback([this] {
        GetNode().SetActive(false);
    });
}

void TapHand::HideFast()
{
    _sequence.Kill();
    _group->SetAlpha(0);
    GetNode().SetActive(false);
}

Sequence TapHand::Animation(Vec2 worldTarget)
{
    return Sequence(this).Append(Animate::MoveWorld(GetNode(), worldTarget, MoveTime));
}

Sequence TapHand::AnimationLocal(Vec2 localTarget)
{
    return Sequence(this).Append(Animate::MoveLocal(GetNode(), localTarget, MoveTime));
}

void TapHand::SetTapHandAsLastSibling()
{
    GetNode().SetAsLastSibling();
}

void TapHand::SetParent(Node& parent, bool resetScale)
{
    GetNode().SetParentInPlace(parent);
    if (resetScale)
        GetNode().SetScale(1);
}

Sequence TapHand::NewSequence()
{
    // Without this, an unfinished Hide could deactivate a hand that has just been shown again.
    _sequence.Kill();
    return _sequence = Sequence(this);
}

} // namespace pelmora
