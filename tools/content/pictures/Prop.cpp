#include "pictures/Prop.h"

#include "drawing/Emoji.h"

#include <sstream>

namespace pelmora::sample
{
namespace
{

// Props take only a part of the evening's tint, so that they stay easy to make out.
constexpr double ShareOfLight = 0.3;

/// The sprite with its hues turned about the grey axis, as it looks in the given light.
Raster Recoloured(Raster sprite, double degrees, Ink light)
{
    const double cosine = std::cos(degrees * Pi / 180), sine = std::sin(degrees * Pi / 180) / std::sqrt(3.0);
    const double third = (1 - cosine) / 3, own = cosine + third, next = third - sine, previous = third + sine;
    for (uint32_t& pixel : sprite.pixels)
    {
        const uint32_t alpha = pixel >> 24;
        if (alpha == 0)
            continue;
        const double red = pixel >> 16 & 255, green = pixel >> 8 & 255, blue = pixel & 255;
        const auto channel = [&](double first, double second, double last, double lit) {
            return uint32_t(std::clamp(first * own + second * next + last * previous, 0.0, double(alpha)) * lit + 0.5);
        };
        pixel = alpha << 24 | channel(red, green, blue, light.red) << 16 | channel(green, blue, red, light.green) << 8 |
                channel(blue, red, green, light.blue);
    }
    return sprite;
}

} // namespace

Cast ParseCast(std::string_view list)
{
    Cast cast;
    std::istringstream words{std::string(list)};
    for (std::string word; words >> word;)
    {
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
        shown.bottom = std::round(foot.y - body.Height() * 0.12) - foot.y;
        brush.Oval({0, shown.bottom}, width * 0.5, width * 0.08, Shadow);
        brush.Ring({0, shown.bottom}, width * 0.58, width * 0.1, 2.5, White.Alpha(0.6));
    }

    const auto aboveWater = brush.Inside(shown);
    const auto turned = brush.Turned(body.Centre(), tilt);
    brush.Stamp(Recoloured(Emoji(role.glyph), hueShift, White.Mix(brush.Light(), ShareOfLight)), body);
}

} // namespace pelmora::sample
