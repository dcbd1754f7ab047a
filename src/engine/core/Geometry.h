#pragma once

#include <algorithm>
#include <cmath>

namespace pelmora
{

/// A point or a size. Everywhere in the engine x runs to the right and y up.
struct Vec2
{
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
};

/// Distances inward from a rectangle's edges.
struct Insets
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float horizontal, float vertical)
    {
        return {horizontal, vertical, horizontal, vertical};
    }

    constexpr bool operator==(const Insets&) const = default;
    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
};

/// An upright rectangle from its bottom left corner.
struct Rect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return PointAt({0.5f, 0.5f}); }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    constexpr Vec2 PointAt(Vec2 fraction) const { return Min() + Size() * fraction; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    constexpr bool Contains(Vec2 point) const
    {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }

    constexpr Rect Inset(Insets by) const
    {
        return Between(Min() + Vec2{by.left, by.bottom}, Max() - Vec2{by.right, by.top});
    }

    constexpr Rect Intersection(const Rect& other) const
    {
        return Between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
    }
};

/// Scale, rotation and translation: where one space's axes and origin lie in another.
struct Transform
{
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Positive degrees turn counter-clockwise.
    static Transform From(Vec2 position, float degrees, Vec2 scale);

    constexpr bool operator==(const Transform&) const = default;
    constexpr Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }

    /// The upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;
    Vec2 Scale() const { return {xAxis.Length(), yAxis.Length()}; }
    /// Neither turned nor skewed.
    constexpr bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
    bool IsInvertible() const;
    /// The inverse of a collapsed transform takes every point to the origin.
    Transform Inverse() const;
};

/// The value `t` of the way from `from` to `to`; `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from * (1 - t) + to * t;
}

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace pelmora
