/*
 * Builds the flights of a reusable icon: TakeOff shows it at the start, transparent, the caller's
 * steps move it, and Land hides it again.
 */
#include "progress/views/AItemMover.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Animate.h"

namespace pelmora
{

Sequence AItemMover::Move(Vec2 from, Vec2 to, float duration)
{
    Node& icon = GetNode();
    return Land(TakeOff(from).Append(Animate::MoveWorld(icon, to, duration)).Join(Animate::Fade(icon, 1, 0.5f)));
}

Sequence AItemMover::MoveScale(Vec2 from, Vec2 to, float duration)
{
    Node& icon = GetNode();
    // For a duration of 1, the icon grows to 3 in 0.5 seconds and shrinks back in the next 0.5,
    // alongside the move.
    const Sequence swell =
        Sequence(this).Append(Animate::Scale(icon, 3, duration / 2)).Append(Animate::Scale(icon, 1, duration / 2));
    return Land(TakeOff(from)
                    .Append(Animate::Fade(icon, 1, 0.1f))
                    .Append(Animate::MoveWorld(icon, to, duration))
                    .Join(swell)
                    .Append(Animate::Scale(icon, 1.5f, 0.1f)));
}

Sequence AItemMover::TakeOff(Vec2 from)
{
    // The reset runs as a step of the sequence, not when it is built. It clears what an earlier
    // flight left, such as the scale of 1.5 at the end of MoveScale.
    return Sequence(this).AppendCallback([this, from] {
        GetNode().SetActive(true).SetScale(1).SetWorldPosition(from);
        GetNode().Ensure<CanvasGroup>().SetAlpha(0);
    });
}

Sequence AItemMover::Land(const Sequence& flight)
{
    return flight.AppendCallback([this] { GetNode().SetActive(false); });
}

} // namespace pelmora
