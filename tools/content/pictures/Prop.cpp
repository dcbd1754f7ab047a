/*
 * Reads casts from text and paints props: emoji sprites scaled to a size, stood on their foot
 * point, and recoloured, mirrored, tilted or cut off at a waterline as the prop asks. Paint works
 * on its own copy of the sprite, and recolours it by its own hues before the light tints it. Body
 * gives the sprite's upright box, which Paint draws into and Reach enlarges.
 */
#include "pictures/Prop.h"

#include "drawing/Emoji.h"

#include <sstream>

namespace pelmora::sample
{
namespace
{

// Props take only a part of the evening's tint, so that they stay easy to make out.
constexpr double ShareOfLight = 0.3;

/// A pixel's hue in degrees, and its weakest and strongest channel.
struct Hue
{
    double degrees = 0, low = 0, high = 0;

    explicit Hue(uint32_t pixel)
    {
        const double red = pixel >> 16 & 255, green = pixel >> 8 & 255, blue = pixel & 255;
        low = std::min({red, green, blue});
        high = std::max({red, green, blue});
        // With red strongest the count starts from 6, so that no hue is negative: pure red is 360
        // and yellow 420. Greys keep 0, which does no harm, as their low equals their high and Rgb
        // gives them back unchanged.
        if (high > low)
            degrees = 60 * (high == red     ? 6 + (green - blue) / (high - low)
                            : high == green ? 2 + (blue - red) / (high - low)
                                            : 4 + (red - green) / (high - low));
    }

    uint32_t Rgb() const
    {
        const auto channel = [&](double offset) {
            const double sector = std::fmod(offset + degrees / 60 + 12, 6);
            return uint32_t(high - (high - low) * std::clamp(std::min(sector, 4 - sector), 0.0, 1.0) + 0.5);
        };
        return channel(5) << 16 | channel(3) << 8 | channel(1);
    }
};

double MainHue(const Raster& sprite)
{
    constexpr int Sectors = 12;
    double weights[Sectors] = {};
    for (uint32_t pixel : sprite.pixels)
    {
        // Green counts for little, or a flower would change its leaves and not its petals.
        const Hue hue(pixel);
        // Sectors of 30 degrees are centred on their hue, so 350 rounds up to 12 and wraps to 0
        // with the reds. Weighing by high less low lets greys count for nothing.
        weights[int(hue.degrees * Sectors / 360 + 0.5) % Sectors] +=
            (hue.high - hue.low) * (hue.degrees > 70 && hue.degrees < 160 ? 0.15 : 1);
    }
    return 360.0 * double(std::ranges::max_element(weights) - weights) / Sectors;
}

/// Turns the sprite's main colour around the colour wheel and leaves its others alone.
void Recolour(Raster& sprite, double degrees)
{
    const double main = MainHue(sprite);
    for (uint32_t& pixel : sprite.pixels)
    {
        Hue hue(pixel);
        if (std::abs(std::remainder(hue.degrees - main, 360)) > 36)
            continue;
        // Turned first, as both corrections go by the new hue. A blue with high 200 then has its
        // low raised to at least 76, and a green with 200 and 50 comes down to 167.
        hue.degrees += degrees;
        // At full strength greens glare, and blues and purples look like ink.
        if (std::abs(std::remainder(hue.degrees - 265, 360)) < 55)
            hue.low = std::max(hue.low, hue.high * 0.38);
        if (std::abs(std::remainder(hue.degrees - 135, 360)) < 60)
            hue.high = std::lerp(hue.high, hue.low, 0.22);
        pixel = (pixel & 0xFF000000) | hue.Rgb();
    }
}

void Tint(Raster& sprite, Ink light)
{
    for (uint32_t& pixel : sprite.pixels)
    {
        const auto channel = [&](int shift, double share) { return uint32_t((pixel >> shift & 255) * share) << shift; };
        pixel = (pixel & 0xFF000000) | channel(16, light.red) | channel(8, light.green) | channel(0, light.blue);
    }
}

} // namespace

Cast ParseCast(std::string_view list)
{
    Cast cast;
    std::istringstream words{std::string(list)};
    for (std::string word; words >> word;)
    {
        // For "🌷60*+" this splits off the emoji, stod reads 60 and stops at the asterisk, and the
        // marks are looked for in the whole word. A word with no digit makes substr throw.
        const size_t digits = word.find_first_of("0123456789");
        cast.push_back({.glyph = word.substr(0, digits),
                        .size = std::stod(word.substr(digits)),
                        .comesInColours = word.find('*') != std::string::npos,
                        .keepsCompany = word.find('+') != std::string::npos});
    }
    return cast;
}

Area Prop::Body() const
{
    const Raster& sprite = Emoji(role.glyph);
    const double scale = size / std::max(sprite.width, sprite.height);
    return {foot.x - sprite.width * scale / 2, foot.y - sprite.height * scale, foot.x + sprite.width * scale / 2,
            foot.y};
}

Area Prop::Reach() const
{
    // PuzzleMaker repaints an altered prop only inside a window taken from this, so whatever Paint
    // draws has to fit. Size 100 adds 24 on each side.
    return Body().Grown(size * 0.2 + 4);
}

void Prop::Paint(Brush& brush) const
{
    const Area body = Body().Moved(foot * -1);
    const double width = body.Width();
    const auto placed = brush.At(foot, mirrored ? -1 : 1);

    Area shown = body.Grown(size);
    if (pose == Pose::Standing)
        brush.Glow({0, -width * 0.03}, width * 0.62, Shadow.Alpha(0.5), 0.2);
    if (pose == Pose::Swimming)
    {
        // The waterline lies 12% of the height above the foot, rounded in the picture's
        // coordinates: foot 300 and height 90 give 289, so -11 here.
        shown.bottom = std::round(foot.y - body.Height() * 0.12) - foot.y;
        brush.Oval({0, shown.bottom}, width * 0.5, width * 0.08, Shadow);
        brush.Ring({0, shown.bottom}, width * 0.58, width * 0.1, 2.5, White.Alpha(0.6));
    }

    Raster sprite = Emoji(role.glyph);
    if (hueShift != 0)
        Recolour(sprite, hueShift);
    Tint(sprite, White.Mix(brush.Light(), ShareOfLight));
    // Clipped before turning, so that the waterline stays level under a tilted sprite.
    const auto aboveWater = brush.Inside(shown);
    const auto turned = brush.Turned(body.Centre(), tilt);
    brush.Stamp(sprite, body);
}

} // namespace pelmora::sample
