#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelmora::sample
{

constexpr double Pi = std::numbers::pi;

/// A place in a picture, in pixels from its top left corner.
struct Point
{
    double x = 0, y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double Length() const { return std::sqrt(x * x + y * y); }
};

/// The point at `distance` from the origin, `degrees` clockwise from straight up.
inline Point Polar(double degrees, double distance)
{
    return {std::sin(degrees * Pi / 180) * distance, -std::cos(degrees * Pi / 180) * distance};
}

/// An upright rectangle, given by its edges.
struct Area
{
    double left = 0, top = 0, right = 0, bottom = 0;

    static Area Around(Point centre, double reach)
    {
        return {centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach};
    }

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    Point Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    Area Grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    Area Moved(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }

    /// The share of this area that `other` covers, from 0 to 1.
    double CoveredBy(const Area& other) const
    {
        const double width = std::min(right, other.right) - std::max(left, other.left);
        const double height = std::min(bottom, other.bottom) - std::max(top, other.top);
        return width > 0 && height > 0 ? width * height / (Width() * Height()) : 0;
    }
};

} // namespace pelmora::sample
