/*
 * Moves a masked ray of light across the node, from -END_VALUE to END_VALUE.
 */
#include "windows/effects/Highlight.h"

#include "engine/canvas/graphics/Mask.h"
#include "engine/tween/Animate.h"
#include "ui/kit/Pieces.h"

namespace pelmora
{

void Highlight::OnCreated()
{
    GetNode().Add<Mask>();
    _ray = kit::Shape(GetNode(), "Ray", Sprite::Shadow(20, 40), kit::Tone::Faded(kit::Tone::White, 0.45f)).GetNode();
    _ray->Place(Anchor::Center, {70, 820}).SetRotation(-6).SetActive(false);
}

Sequence Highlight::Play()
{
    _sweep.Kill();
    _ray->SetX(-END_VALUE).SetActive(true);
    // One loop lasts 1.2 + 3 = 4.2 seconds. Nothing hides the ray afterwards: it rests at 620
    // until Stop, so END_VALUE must lie beyond the mask's edge.
    _sweep = Sequence(this).Append(Animate::MoveX(*_ray, END_VALUE, 1.2f)).AppendInterval(3).SetLoops(2).SetDelay(0.3f);
    return _sweep;
}

void Highlight::Stop()
{
    _sweep.Complete();
    _ray->SetActive(false);
}

} // namespace pelmora
