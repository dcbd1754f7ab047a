/*
 * Copies rectangles out of a raster row by row and compares packed pixels channel by channel.
 */
#include "drawing/Raster.h"

#include <algorithm>
#include <cstdlib>

namespace pelmora::sample
{

Raster Raster::Cut(int left, int top, int columns, int rows) const
{
    Raster part(columns, rows);
    for (int y = 0; y < rows; ++y)
        std::copy_n(&pixels[size_t(top + y) * width + left], columns, &part.At(0, y));
    return part;
}

int Contrast(uint32_t first, uint32_t second)
{
    // The top byte, alpha, is left out: 0xFF102030 against 0x00102130 gives 1.
    const auto channel = [&](int shift) { return std::abs(int(first >> shift & 255) - int(second >> shift & 255)); };
    return std::max({channel(0), channel(8), channel(16)});
}

} // namespace pelmora::sample
