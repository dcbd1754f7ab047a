/*
 * Lights the next star of the bar by growing it in place, together with the point's own win
 * animation.
 */
#include "windows/effects/WinProgressBar.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/tween/Animate.h"
#include "ui/widgets/ProgressPoint.h"

namespace pelmora
{

Tween WinProgressBar::FillAnimation(Vec2)
{
    constexpr float GrowSeconds = 0.3f;
    ProgressPoint& point = TakeNextPoint();
    // Scaled to 0 before TurnOn, so the lit star is not seen at full size before it grows.
    Node& star = point.Image().GetNode().SetScale(0);
    point.TurnOn();
    return Sequence(&point).Append(Animate::Scale(star, 1, GrowSeconds)).Join(point.WinAnimation());
}

} // namespace pelmora
