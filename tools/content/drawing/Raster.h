#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pelmora::sample
{

/// Pixels as Cairo keeps them: premultiplied 0xAARRGGBB, top row first.
struct Raster
{
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    Raster() = default;
    Raster(int columns, int rows) : width(columns), height(rows), pixels(size_t(columns) * rows) {}

    uint32_t& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// A copy of a part, which must lie inside.
    Raster Cut(int left, int top, int columns, int rows) const;
};

/// How far two pixels are apart in the colour channel in which they differ most, from 0 to 255.
int Contrast(uint32_t first, uint32_t second);

} // namespace pelmora::sample
