#pragma once

#include "engine/tween/Tween.h"

namespace pelmora
{

/// The edge that a window or a view slides from or to.
enum class Side
{
    Left,
    Right,
    Top,
    Bottom,
    Center
};

/// Where a rectangle that travels `distance` rests when it is off the screen on that side.
constexpr Vec2 OffScreenPoint(Side side, Vec2 distance)
{
    switch (side)
    {
    case Side::Left:
        return {-distance.x, 0};
    case Side::Right:
        return {distance.x, 0};
    case Side::Top:
        return {0, distance.y};
    case Side::Bottom:
        return {0, -distance.y};
    default:
        return {};
    }
}

/// Something that shows and hides, at once or animated: a window or a full-screen view.
class IViewAnimator
{
public:
    virtual ~IViewAnimator() = default;

    virtual void HideFast() = 0;
    virtual void ShowFast() = 0;
    virtual Sequence Hide() = 0;
    virtual Sequence Show() = 0;
    virtual Sequence Hide(Side to) = 0;
    virtual Sequence Show(Side from) = 0;
};

} // namespace pelmora
