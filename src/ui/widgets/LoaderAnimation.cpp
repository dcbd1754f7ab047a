/*
 * Builds a faint ring with a brighter arc over it and turns both with an endless tween, started at
 * once or after a delay.
 */
#include "ui/widgets/LoaderAnimation.h"

#include "engine/tween/Animate.h"
#include "ui/kit/Pieces.h"

namespace pelmora
{

void LoaderAnimation::OnCreated()
{
    kit::Fix(GetNode().Place(Anchor::Center, {_size, _size}), _size, _size);
    const Sprite ring = Sprite::Ring(_size / 9);
    // Mirrored, so that a rising angle turns it clockwise.
    _spinner = GetNode().AddChild("Mirror").SetScale({-1, 1}).AddChild("Spinner").SetActive(false);
    kit::Shape(*_spinner, "Track", ring, kit::Tone::Wash(kit::Tone::Accent));
    kit::Shape(*_spinner, "Arc", ring, kit::Tone::Accent)
        .SetFillMethod(Image::FillMethod::Clockwise)
        .SetFillAmount(0.3f);
}

void LoaderAnimation::Play(float delay)
{
    constexpr float TurnTime = 1.5f;
    // A second call thus replaces a pending start or a running turn instead of adding to it.
    Stop();
    const auto turn = [this] {
        _spinner->SetActive(true).SetRotation(0);
        // A full turn at even speed ends at the angle where it began, so the loops join without a
        // jolt.
        _sequence = Animate::Rotate(*_spinner, 360, TurnTime).SetEase(Ease::Linear).SetLoops(Tween::Forever);
    };
    if (delay <= 0)
        return turn();
    _coming = Sequence(this).AppendInterval(delay).AppendCallback(turn);
}

void LoaderAnimation::Stop()
{
    _spinner->SetActive(false);
    _coming.Kill();
    _sequence.Kill();
}

} // namespace pelmora
