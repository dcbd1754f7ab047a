/*
 * Converts window pixels to fractions and fractions to world points.
 */
#include "play/dormant/camera/Camera.h"

#include "engine/scene/Stage.h"

namespace pelmora
{

Vec2 Camera::ScreenToViewport(Vec2 pixels)
{
    const Vec2 screen = Stage::Current().ScreenSize();
    return {pixels.x / screen.x, pixels.y / screen.y};
}

Vec2 Camera::ViewportToWorld(Vec2 fraction) const
{
    const Vec2 screen = Stage::Current().ScreenSize();
    // The width follows the window's shape: size 5 in a 1000 by 2000 window sees 5 by 10 units.
    const Vec2 size = screen * (2 * OrthographicSize / screen.y);
    return Vec2{Position.x, Position.y} + (fraction - Vec2{0.5f, 0.5f}) * size;
}

} // namespace pelmora
