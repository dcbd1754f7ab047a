/*
 * Holds a colour as four floats and calculates channel by channel, alpha included. The operators
 * do not clamp, so a sum may exceed 1 until `ToByte` brings it back into range.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace pelmora
{

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1)
    {
        // 0xFF8000 splits into 255, 128 and 0. The alpha is set as a float, without a detour
        // through a byte, so 0.5 stays exactly 0.5.
        return FromBytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF).WithAlpha(alpha);
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    static constexpr std::uint8_t ToByte(float channel)
    {
        // The added half rounds to the nearest byte: 0.5 becomes 127.5, then 128. The clamp must
        // come first, since casting a float that the byte cannot hold is undefined.
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Compares the floats exactly, so colours that round to the same bytes may still differ.
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

} // namespace pelmora
