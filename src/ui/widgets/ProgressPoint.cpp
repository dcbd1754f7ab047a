/*
 * Stacks an empty star, a golden star and sparkles on one node to show whether the point is
 * filled. That state is read from the golden star's active flag and kept nowhere else. Callers may
 * move the golden star through `Image()`, so a reset restores its transform as well as the point's
 * scale.
 */
#include "ui/widgets/ProgressPoint.h"

#include "engine/tween/Animate.h"
#include "ui/kit/Celebration.h"
#include "ui/kit/Pieces.h"

namespace pelmora
{

void ProgressPoint::OnCreated()
{
    const Vec2 size{_size, _size};
    kit::Fix(GetNode().Place(Anchor::Center, size), _size, _size);
    _bgImage = kit::Shape(GetNode(), "Empty", Sprite::Art("star"), kit::Tone::Muted);
    _activeStarImage = kit::Shape(GetNode(), "Star", Sprite::Art("star"), kit::Tone::Gold);
    _particle = kit::Sparkles(GetNode(), "Sparkles", kit::Tone::Gold.light, _size * 1.2f);
    TurnOff();
}

void ProgressPoint::TurnOn()
{
    _activeStarImage->GetNode().SetActive(true);
}

void ProgressPoint::TurnOff()
{
    _bgImage->GetNode().SetActive(true);
    _activeStarImage->GetNode().SetActive(false);
}

bool ProgressPoint::IsOn() const
{
    return _activeStarImage->GetNode().IsActiveSelf();
}

Sequence ProgressPoint::WinAnimation()
{
    // The leap plays beside this sequence and needs 0.18 + 0.4 = 0.58 seconds, so it is over
    // before the empty star returns.
    return Sequence(this).AppendCallback([this] { Leap(); }).AppendInterval(1).AppendCallback([this] {
        _bgImage->GetNode().SetActive(true);
    });
}

void ProgressPoint::Leap()
{
    _bgImage->GetNode().SetActive(false);
    _particle->Play();
    // The whole point leaps, because its star may still be flying in.
    Sequence(this)
        .Append(Animate::Scale(GetNode(), 1.45f, 0.18f))
        .Append(Animate::Scale(GetNode(), 1, 0.4f).SetEase(Ease::OutBack));
}

void ProgressPoint::Reset()
{
    Node& star = _activeStarImage->GetNode();
    // Tweens are killed before the transforms are restored, or a live one would move them again.
    Tweens::KillAll(this);
    Tweens::KillAll(&star);
    star.SetPosition({}).SetRotation(0).SetScale(1);
    _particle->Clear();
    GetNode().SetScale(1);
    TurnOff();
}

void ProgressPoint::Dispose()
{
    Reset();
    GetNode().SetActive(false);
}

} // namespace pelmora
