#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "play/dormant/camera/Vec3.h"

namespace pelmora
{

/// A point of view on a world that covers the whole window. It only converts points; nothing is drawn through it.
class Camera : public Component
{
public:
    /// In its rig's space, or in the world's without one.
    Vec3 Position;
    /// Half of the height that it sees.
    float OrthographicSize = 5;

    /// From pixels to fractions of the window.
    static Vec2 ScreenToViewport(Vec2 pixels);
    Vec2 ViewportToWorld(Vec2 fraction) const;
    Vec2 ScreenToWorld(Vec2 pixels) const { return ViewportToWorld(ScreenToViewport(pixels)); }
    /// The part of the world that it sees.
    Rect View() const { return Rect::Between(ViewportToWorld({0, 0}), ViewportToWorld({1, 1})); }
    void MoveBy(Vec2 offset) { Position += {offset.x, offset.y, 0}; }
};

} // namespace pelmora
