/*
 * Converts between RGB and hue, saturation and value, and greys colours by their luminance. Both
 * directions of the conversion split the hue circle into six sectors of 60 degrees.
 */
#include "foundation/dormant/textures/ColorHSV.h"

#include "engine/core/Geometry.h"

namespace pelmora
{

namespace
{
constexpr float DegreesInSector = 60;
constexpr float FullTurn = 360;
} // namespace

ColorHSV::ColorHSV(float hue, float saturation, float value)
    : h(Clamp01(hue)), s(Clamp01(saturation)), v(Clamp01(value))
{}

ColorHSV::ColorHSV(Color color) : v(std::max({color.r, color.g, color.b}))
{
    const float range = v - std::min({color.r, color.g, color.b});
    // Returning here avoids dividing by zero below; `s` keeps its initial 0.
    if (v == 0 || range == 0)
    {
        h = v == 0 ? -1 : 0;
        return;
    }

    s = range / v;
    if (color.r == v)
        h = DegreesInSector * (color.g - color.b) / range;
    else if (color.g == v)
        h = DegreesInSector * ((color.b - color.r) / range + 2);
    else
        h = DegreesInSector * ((color.r - color.g) / range + 4);
    // Red as the largest channel gives -60 to 60: for (1, 0, 0.5) the hue is -30, which becomes
    // 330.
    if (h < 0)
        h += FullTurn;
}

Color ColorHSV::GetColor() const
{
    if (s == 0)
        return {v, v, v};

    // Hue 330 with `s` and `v` at 1 gives sector 5 and `along` 0.5, so `falling` is 0.5 and the
    // result is (1, 0, 0.5).
    const int sector = static_cast<int>(h / DegreesInSector);
    const float along = h / DegreesInSector - sector;
    const float low = v * (1 - s);
    const float falling = v * (1 - s * along);
    const float rising = v * (1 - s * (1 - along));
    const Color bySector[] = {{v, rising, low},  {falling, v, low}, {low, v, rising},
                              {low, falling, v}, {rising, low, v},  {v, low, falling}};
    return bySector[sector >= 0 && sector < 5 ? sector : 5];
}

Color ColorExtensions::GetGrayscaleColor(Color color, float opacity)
{
    // The weights add up to 1, so white stays white.
    const float luminance = 0.2627f * color.r + 0.678f * color.g + 0.0593f * color.b;
    // Luminance 0.4 at opacity 0.5 gives 0.7.
    const float grey = Lerp(1.0f, luminance, Clamp01(opacity));
    return {grey, grey, grey, color.a};
}

} // namespace pelmora
