/*
 * Builds 2D transforms from position, angle and scale, finds the upright box around a transformed
 * rectangle, and inverts transforms whose axes span an area.
 */
#include "engine/core/Geometry.h"

#include <numbers>

namespace pelmora
{
namespace
{

float Determinant(const Transform& transform)
{
    return transform.xAxis.x * transform.yAxis.y - transform.yAxis.x * transform.xAxis.y;
}

} // namespace

Transform Transform::From(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 along{std::cos(radians), std::sin(radians)};
    return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const
{
    const Vec2 center = Apply(rect.Center());
    // Absolute values add up the reach of both axes whatever their direction: a 4 by 2 rectangle
    // turned by 90 degrees has half extents of 1 and 2.
    const Vec2 half = Vec2{std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                           std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)} /
                      2;
    return Rect::Between(center - half, center + half);
}

bool Transform::IsInvertible() const
{
    return std::abs(Determinant(*this)) > 1e-12f;
}

Transform Transform::Inverse() const
{
    if (!IsInvertible())
        return {{}, {}, {}};
    const float determinant = Determinant(*this);
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes set above. With a scale of 2 and origin (6, 0), the inverse's origin
    // is (-3, 0).
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

} // namespace pelmora
