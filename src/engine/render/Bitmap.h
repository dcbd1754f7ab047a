#pragma once

#include "engine/core/Types.h"

namespace pelmora
{

/// One pixel with straight alpha.
struct Rgba
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Rgba&) const = default;
};

/// A picture in memory. The first row is the top, and the rows follow each other without gaps.
class Bitmap
{
public:
    Bitmap() = default;
    Bitmap(int width, int height, Rgba fill = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }

    Rgba& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Rgba& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    std::span<Rgba> Pixels() { return _pixels; }
    std::span<const Rgba> Pixels() const { return _pixels; }

    /// The bytes R, G, B, A of each pixel, `Pitch` of them to a row.
    std::uint8_t* Data() { return reinterpret_cast<std::uint8_t*>(_pixels.data()); }
    const std::uint8_t* Data() const { return reinterpret_cast<const std::uint8_t*>(_pixels.data()); }
    int Pitch() const { return _width * static_cast<int>(sizeof(Rgba)); }

    /// Smoothly scaled, up or down.
    Bitmap Resized(int width, int height) const;
    /// The area from that top left corner; what lies outside the picture is clear.
    Bitmap Cropped(int x, int y, int width, int height) const;
    void FlipVertically();

    bool operator==(const Bitmap&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Rgba> _pixels;
};

/// Between straight alpha and alpha multiplied into the colours, in place.
void Premultiply(Bitmap& bitmap);
void Unpremultiply(Bitmap& bitmap);

} // namespace pelmora
