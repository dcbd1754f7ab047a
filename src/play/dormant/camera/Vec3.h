/*
 * Supplies small vector arithmetic by value; of the operators, += alone changes its left side.
 */
#pragma once

#include <cmath>

namespace pelmora
{

/// A point or a direction in space.
struct Vec3
{
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }

    // The order of the operands sets the sign: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and
    // swapped it gives (0, 0, -1).
    constexpr Vec3 Cross(Vec3 other) const
    {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }

    /// Zero stays zero.
    Vec3 Normalized() const
    {
        const float length = std::hypot(x, y, z);
        // The test prevents a division by zero.
        return length > 0 ? *this * (1 / length) : Vec3{};
    }
};

} // namespace pelmora
