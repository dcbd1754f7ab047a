/*
 * Measures how strongly and how widely a repainted patch differs from the picture it would
 * replace. Both are split into three float channels and blurred twice; MeasureChange then takes
 * the largest channel difference at each pixel, and IsPlain holds the strength and the area
 * against their thresholds. The planes of both must have the same size, as they are compared index
 * by index.
 */
#include "pictures/Visibility.h"

#include <array>

namespace pelmora::sample
{
namespace
{

// Two passes of a box this wide come close to a blur of two screen pixels.
constexpr int BlurReach = 5;
constexpr int ClearDifference = 64;

using Plane = std::vector<float>;

/// Averages each row, then each column, over 2 * `reach` + 1 pixels, holding the edges.
void BoxBlur(Plane& plane, int width, int height, int reach)
{
    Plane line;
    const auto pass = [&](int lines, int length, auto at) {
        for (int l = 0; l < lines; ++l)
        {
            line.assign(size_t(length), 0);
            float sum = 0;
            const auto sample = [&](int i) { return plane[at(l, std::clamp(i, 0, length - 1))]; };
            // Fills the sum with the window one step left of pixel 0, so that the loop below can
            // slide it. With a reach of 5 these are samples -6 to 4, eleven in all.
            for (int i = -reach - 1; i < reach; ++i)
                sum += sample(i);
            for (int i = 0; i < length; ++i)
            {
                sum += sample(i + reach) - sample(i - reach - 1);
                // Averages go to a spare line because later windows still need the unblurred
                // values.
                line[size_t(i)] = sum / float(2 * reach + 1);
            }
            for (int i = 0; i < length; ++i)
                plane[at(l, i)] = line[size_t(i)];
        }
    };
    pass(height, width, [&](int y, int x) { return size_t(y) * width + x; });
    pass(width, height, [&](int x, int y) { return size_t(y) * width + x; });
}

std::array<Plane, 3> Blurred(const Raster& raster, int left, int top, int width, int height)
{
    std::array<Plane, 3> channels;
    for (int c = 0; c < 3; ++c)
    {
        channels[c].resize(size_t(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                channels[c][size_t(y) * width + x] = float(raster.At(left + x, top + y) >> (16 - 8 * c) & 255);
        for (int pass = 0; pass < 2; ++pass)
            BoxBlur(channels[c], width, height, BlurReach);
    }
    return channels;
}

} // namespace

bool Visibility::IsPlain() const
{
    return strength >= LeastStrength && area >= LeastArea;
}

Visibility MeasureChange(const Raster& original, Point corner, const Raster& changed)
{
    const int width = changed.width, height = changed.height;
    const auto before = Blurred(original, int(corner.x), int(corner.y), width, height);
    const auto after = Blurred(changed, 0, 0, width, height);
    Visibility visibility;
    int clear = 0;
    for (size_t i = 0; i < size_t(width) * height; ++i)
    {
        float most = 0;
        for (int c = 0; c < 3; ++c)
            most = std::max(most, std::abs(before[c][i] - after[c][i]));
        visibility.strength = std::max(visibility.strength, int(most + 0.5f));
        clear += most >= ClearDifference;
    }
    // Counts a raster pixel as one unit, 0.4 * 0.4 = 0.16 screen pixels, so it takes 938 clear
    // ones to reach 150.
    visibility.area = clear * ScreenPixelsPerUnit * ScreenPixelsPerUnit;
    return visibility;
}

} // namespace pelmora::sample
