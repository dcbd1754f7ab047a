/*
 * Paints the sky and what hangs in it. Sky comes first in a scene: it picks one of the offered
 * hours, covers the background, adds sun or moon and clouds, then sets the stage's light and
 * darkness and answers the haze ink for that hour. The other pieces are laid over it, and
 * Fireflies shows only when the stage is dark. Cloud, Planet and HotAirBalloon draw in local units
 * under a placement.
 */
#include "scenery/Sky.h"

namespace pelmora::sample
{

namespace
{

// The inks of one hour. Sky uses the Hour as an index into the table below, so a new Hour needs a
// row at the matching place.
struct Daylight
{
    Ink zenith, middle, low, haze, light, cloudTop, cloudBottom;
};

// In the order of Hour.
constexpr Daylight Daylights[] = {
    {0x7DBDF2, 0xC4E3F7, 0xFFE9CF, 0xDDE6FA, 0xFFFDF8, 0xFFFFFF, 0xFBDDDF},
    {0x3C9DF0, 0x82CCF8, 0xD9F4FC, 0xCDEEFC, 0xFFFFFF, 0xFFFFFF, 0xD3E9FB},
    {0x7468CE, 0xF79AA6, 0xFFDC93, 0xF7B8D0, 0xFFF2EE, 0xFFE3D0, 0xF3A0B4},
    {0x1A2166, 0x35449E, 0x8A80D6, 0x8A8AE0, 0xB5C2F7, 0x6C72BE, 0x474E9E},
};

void Sun(Stage& stage, Point centre, double radius, Ink ink)
{
    stage.Glow(centre, radius * 3.6, Ink(0xFFF6C8).Alpha(0.85));
    stage.Disc(centre, radius * 1.25, Ink(0xFFFBE0).Alpha(0.4));
    stage.Disc(centre, radius, {0xFFFBD6, ink});
}

void Moon(Stage& stage, Point centre)
{
    stage.Glow(centre, 170, Ink(0xC9D2FF).Alpha(0.55));
    stage.Disc(centre, 52, {0xFFFDE9, 0xF5E7B5});
    for (auto [offset, radius] : {std::pair{Point{-18, -14}, 11}, {{19, 8}, 8}, {{-6, 25}, 7}, {{14, -26}, 5}})
        stage.Disc(centre + offset, radius, 0xE6D7A4);
}

} // namespace

Ink Sky(Stage& stage, double horizon, std::initializer_list<Hour> hours)
{
    // `hours` must hold at least one entry, since the answer of HourOf is used as an index into
    // it.
    const Hour hour = hours.begin()[stage.HourOf(int(hours.size()))];
    const Daylight& day = Daylights[int(hour)];
    // The two halves meet here in the same ink. The lower one starts 4 higher and the upper is
    // painted over it, so no gap shows at the join.
    const double middle = std::round(horizon * 0.5);
    stage.Box({0, middle - 4, PictureWidth, horizon}, {day.middle, day.low});
    stage.Box({0, 0, PictureWidth, middle}, {day.zenith, day.middle});
    // Carries the lowest ink 160 below the horizon, so land whose crest dips under it still has
    // sky behind.
    stage.Box({0, horizon - 4, PictureWidth, horizon + 160}, day.low);

    const double x = stage.Between(200, 1200);
    if (hour == Hour::Night)
    {
        Starfield(stage, {0, 0, PictureWidth, horizon - 60}, 110);
        Moon(stage, {x, stage.Between(80, 130)});
        stage.Reserve(Area::Around({x, 105}, 70));
    }
    else if (hour == Hour::Sunset)
        Sun(stage, {x, horizon * 0.58}, 66, 0xFFC869);
    else
    {
        Sun(stage, {x, 105}, 48, 0xFFE066);
        stage.Reserve(Area::Around({x, 105}, 60));
    }

    for (const Spot& spot : stage.Spots({0, horizon * 0.55, PictureWidth, horizon * 0.75}, 4))
        Cloud(stage, spot.at, spot.scale * 1.5, {day.cloudTop.Alpha(0.45), day.cloudTop.Alpha(0)});
    // An even pick gives a full-size mirrored cloud, an odd one a cloud at three quarters,
    // unmirrored.
    for (const Spot& spot : stage.Spots({0, 105, PictureWidth, horizon * 0.6}, hour == Hour::Night ? 2 : 4))
        Cloud(stage, spot.at, spot.scale * (spot.pick % 2 ? 0.75 : -1), {day.cloudTop, day.cloudBottom});
    // Set only after the sky itself is painted. Fireflies, StoneLantern and HelterSkelter read the
    // darkness later, and sunset does not count as dark.
    stage.SetLight(day.light);
    stage.SetDark(hour == Hour::Night);
    return day.haze;
}

void Cloud(Stage& stage, Point at, double scale, Fill fill)
{
    const auto placed = stage.At(at, scale);
    const auto detail = stage.MayVanish({0, -30}, 100);
    // Each puff's centre is as far above y 0 as its radius, so all five rest on one flat base;
    // change a radius and its y together. The area fills the base between the outermost centres.
    stage.Puffs({{{-72, -20}, 20}, {{-42, -30}, 30}, {{2, -44}, 44}, {{48, -29}, 29}, {{78, -17}, 17}}, fill,
                Area{-72, -22, 78, 0});
}

void Starfield(Stage& stage, Area area, int count)
{
    // Picks divisible by 9 become larger stars. The rest are dots whose strength runs from 0.35 to
    // 0.91: pick 7 leaves 2 after division by 5 and gives 0.63.
    for (const Spot& spot : stage.Spots(area, count))
        if (spot.pick % 9 == 0)
            stage.Star(spot.at, 9 * spot.scale, Ink(0xFFF3BF).Glowing(), 4);
        else
            stage.Disc(spot.at, 1.7 * spot.scale, White.Glowing().Alpha(0.35 + spot.pick % 5 * 0.14));
}

void Rainbow(Stage& stage, Point centre, double radius)
{
    // From the outermost band inwards. The step equals the band's width, so a radius of 300 puts
    // the sixth band at 225.
    for (int ink : {0xFF6B7A, 0xFFA95C, 0xFFE36B, 0x7BDC8A, 0x6BB8FF, 0xA98BF5})
    {
        stage.Ring(centre, radius, radius, 15, Ink(ink).Alpha(0.6));
        radius -= 15;
    }
}

void Aurora(Stage& stage)
{
    for (Ink ink : {Ink(0x5CFFC0), Ink(0xC58BFF)})
    {
        const double phase = stage.Between(0, 2 * Pi), base = stage.Between(170, 250);
        for (double x = 0; x < PictureWidth; x += 5)
        {
            // The curtain is made of columns 5 wide, clear at the top and brightest at this wavy
            // lower edge. Strength stays between 0.14 and 0.46.
            const double hem = base + 55 * std::sin(x / 190 + phase) + 16 * std::sin(x / 61);
            const double strength = 0.3 + 0.16 * std::sin(x / 37 + phase) * std::sin(x / 113);
            stage.Box({x, hem - 150, x + 5, hem}, {ink.Glowing().Alpha(0), ink.Glowing().Alpha(strength)});
        }
    }
}

void Snowfall(Stage& stage, Area area, int count)
{
    for (const Spot& spot : stage.Spots(area, count))
        stage.Disc(spot.at, spot.scale * (2 + spot.pick % 3), White.Glowing().Alpha(0.8));
}

void Fireflies(Stage& stage, Area area, int count)
{
    // Painting is muted by day rather than skipped, so the same calls reach the stage at any hour.
    const auto byDay = stage.Muted(!stage.IsDark());
    for (const Spot& spot : stage.Spots(area, count))
    {
        stage.Glow(spot.at, 17 * spot.scale, Lamplight.Alpha(0.7));
        stage.Disc(spot.at, 2.6, Lamplight.Lighter(0.6));
    }
}

void SunRays(Stage& stage, double bottom, double strength)
{
    const Ink ray = Ink(0xFFFDE0).Glowing();
    for (const Spot& spot : stage.Spots({0, 0, 1200, 0}, 6))
    {
        // The area has no height, so just the spot's x matters. A ray leans 200 to the right and
        // spreads: 50 wide at the top becomes 130 at `bottom`.
        const double x = spot.at.x, width = 30 + spot.pick % 60;
        stage.Polygon({{x, 0}, {x + width, 0}, {x + 220 + width * 2.2, bottom}, {x + 200, bottom}},
                      {ray.Alpha(strength), ray.Alpha(0)});
    }
}

void Planet(Stage& stage, Point centre, double radius, Ink ink, bool ringed)
{
    const auto placed = stage.At(centre, radius / 100);
    stage.Reserve(Area::Around({}, 100));
    ink = stage.MayRecolour({}, 100, ink);
    const auto tilted = stage.Turned({}, stage.Between(-28, 28));
    // Paints one half of the ring, cut to `half`. The upper half goes behind the globe and the
    // lower half in front, which makes the ring pass round it; they overlap by 0.5 to hide the
    // join.
    const auto ring = [&](Area half) {
        const auto plain = stage.Muted(!ringed);
        const auto clipped = stage.Inside(half);
        stage.Ring({}, 165, 40, 16, Ink(0xFFE2B0).Alpha(0.9));
        stage.Ring({}, 190, 52, 5, Ink(0xFFE2B0).Alpha(0.6));
    };
    ring({-210, -70, 210, 0.5});
    {
        // The clip must end with this block, or the front of the ring would be cut to the globe.
        // The disc and bands reach slightly past 100 so that they fill it to the edge.
        const auto globe = stage.InsideOval({}, 100, 100);
        stage.Disc({}, 101, {ink.Lighter(0.35), ink.Darker(0.15)});
        for (double y = -70; y < 90; y += 38)
        {
            const double width = stage.Between(8, 20);
            stage.Curve({{-105, y}, {-30, y + 12}, {40, y + 7}, {105, y - 4}}, width, ink.Darker(0.3).Alpha(0.45));
        }
        // Centred up and to the left, so only its lower right part falls on the globe, as a
        // crescent of shade.
        stage.Ring({-26, -22}, 140, 140, 66, Shadow.Alpha(0.3));
    }
    ring({-210, 0, 210, 70});
}

void HotAirBalloon(Stage& stage, Point centre, double scale)
{
    const auto placed = stage.At(centre, scale);
    stage.Reserve({-55, -60, 55, 95});
    const Ink ink = stage.MayRecolour({0, 5}, 66, stage.AnyBright());
    stage.Line({{-15, 60}, {-10, 82}, {10, 82}, {15, 60}}, 2, DarkWood);
    stage.Box({-13, 78, 13, 97}, Shaded(Wood), 4);
    bool coloured = true;
    // Narrower shapes of the same height are laid over wider ones, so the order matters: ink,
    // cream and ink again leave five upright stripes.
    for (double width : {1.0, 0.68, 0.28})
    {
        stage.Blob({{0, -58},
                    {42 * width, -42},
                    {55 * width, -2},
                    {34 * width, 40},
                    {16 * width, 63},
                    {-16 * width, 63},
                    {-34 * width, 40},
                    {-55 * width, -2},
                    {-42 * width, -42}},
                   Shaded(coloured ? ink : Cream));
        coloured = !coloured;
    }
}

} // namespace pelmora::sample
