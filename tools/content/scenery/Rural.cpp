/*
 * Paints railways, garden pieces and slopes, back to front. The wide pieces, such as Viaduct,
 * Terraces and Slope, take heights in the picture itself, while those with an `at` and a scale
 * hold a placement from Stage::At and draw in local units, foot at y 0 and negative y upwards.
 * Some build on others: Viaduct finishes with Track, Stream lays ripples on the course that Trail
 * answers, and FestiveTree decorates a Pine.
 */
#include "scenery/Rural.h"

#include "scenery/Land.h"
#include "scenery/Plants.h"

namespace pelmora::sample
{

namespace
{

constexpr Ink Ballast = 0xB8ABA6;

/// The top of a round arch from `left` to `right` that springs at the height `spring`.
Points ArchTop(double left, double right, double spring)
{
    Points top;
    const double middle = (left + right) / 2, radius = (right - left) / 2;
    // Thirteen points, from the left foot over the crown to the right foot; Viaduct relies on that
    // order when it adds a corner at either end.
    for (double angle = -90; angle <= 90; angle += 15)
    {
        const Point edge = Polar(angle, radius);
        top.push_back({middle + edge.x, spring + edge.y});
    }
    return top;
}

} // namespace

void Viaduct(Stage& stage, double rail, double floor, Ink stone)
{
    // The crown lies 2 plus 0.15 of the drop from deck to floor below the deck, so the arch does
    // not cut into it. Rail 300 and floor 640 give deck 340, spring 505, bay 280, an arch radius
    // of 118 and a crown at 387. The floor must lie more than 5 below the deck, or the openings
    // have no width.
    const double deck = rail + 40, spring = deck + (floor - deck) * 0.55, bay = 40 + (floor - deck) * 0.8;
    const double start = stage.Between(-bay, 0);
    stage.Box({0, rail + 14, PictureWidth, deck}, {stone.Lighter(0.15), stone.Darker(0.1)});
    for (double left = start; left < PictureWidth; left += bay)
    {
        const double pier = 44, opening = left + pier, right = left + bay;
        stage.Box({left - 2, spring, opening, floor}, {stone, stone.Darker(0.3)});
        stage.Box({opening - 12, spring, opening, floor}, Shadow);
        Points spandrel = ArchTop(opening, right, spring);
        // Two corners just under the deck turn the open arch line into a closed piece of wall; the
        // dark line along the deck, painted later, hides its upper edge.
        spandrel.insert(spandrel.begin(), {opening, deck - 2});
        spandrel.push_back({right, deck - 2});
        stage.Polygon(spandrel, {stone.Lighter(0.05), stone.Darker(0.12)});
        stage.Curve(ArchTop(opening, right, spring), 9, stone.Darker(0.25));
    }
    stage.Box({0, deck - 4, PictureWidth, deck + 4}, stone.Darker(0.2));
    // Comes last, since its ballast reaches down to rail + 34 and has to lie over the stone band
    // that starts at rail + 14.
    Track(stage, rail);
}

void Track(Stage& stage, double rail)
{
    stage.Box({0, rail - 14, PictureWidth, rail + 34}, {0xCDBFB4, 0xA89A98});
    for (double x = 0; x < PictureWidth; x += 44)
        stage.Line({{x + 6, rail - 6}, {x - 4, rail + 22}}, 13, DarkWood);
    stage.Box({0, rail, PictureWidth, rail + 9}, {0xE9ECF5, Iron});
}

void Platform(Stage& stage, double left, double right, double rail)
{
    // Track's ballast ends at rail + 34, so the platform begins 6 below it.
    const double edge = rail + 40, front = edge + 70;
    stage.Box({left, edge, right, front}, {0xE6DDD5, 0xBFB3AD});
    stage.Box({left, edge, right, edge + 10}, {0xFFD84A, 0xE9B632});
    stage.Box({left, front - 6, right, front + 4}, Ballast.Darker(0.3));
    const Ink paint =
        stage.MayRecolour({(left + right) / 2, rail - 300}, 60, stage.OneOf({0x2F9E6E, 0xC9463E, 0x3571C9}));
    for (double x = left + 60; x < right - 20; x += 190)
    {
        stage.Box({x - 7, rail - 290, x + 7, edge + 20}, Shaded(paint));
        stage.Oval({x, edge + 22}, 20, 5, Shadow);
    }
    stage.Polygon(
        {{left + 10, rail - 322}, {right - 10, rail - 322}, {right + 20, rail - 282}, {left - 20, rail - 282}},
        Shaded(paint.Lighter(0.1)));
    for (double x = left + 10; x < right - 10; x += 26)
        stage.Disc({x + 13, rail - 280}, 13, paint.Darker(0.15));
    const double clock = left + (right - left) * stage.Between(0.3, 0.7);
    const auto detail = stage.MayVanish({clock, rail - 256}, 34);
    stage.Line({{clock, rail - 282}, {clock, rail - 270}}, 4, Iron);
    stage.Disc({clock, rail - 250}, 22, Iron);
    stage.Disc({clock, rail - 250}, 17, Cream);
    stage.Line({{clock, rail - 262}, {clock, rail - 250}, {clock + 9, rail - 246}}, 3, Iron);
    stage.Reserve({left - 20, rail - 330, right + 20, edge + 10});
}

void CrossingGate(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-30, -250, 280, 4});
    stage.Oval({0, 0}, 40, 8, Shadow);
    stage.Box({-10, -200, 10, 0}, Shaded(0xE9ECF5));
    stage.Box({-22, -40, 22, 0}, Shaded(Iron), 4);
    {
        // This guard ends with the block, so the lamp and arm are painted outside it. Each board's
        // turn likewise ends with its own pass, so the second does not add to the first.
        const auto sign = stage.MayVanish({0, -212}, 46);
        for (double turn : {-35.0, 35.0})
        {
            const auto turned = stage.Turned({0, -212}, turn);
            stage.Box({-44, -222, 44, -202}, White, 4);
            stage.Box({-38, -217, 38, -207}, 0xE0453E, 3);
        }
    }
    stage.Disc({0, -166}, 14, Iron);
    stage.Disc({0, -166}, 9, Ink(0xFF4A3D).Glowing());
    const Ink stripes = stage.MayRecolour({140, -120}, 80, 0xE0453E);
    stage.Box({0, -128, 270, -112}, White, 6);
    for (double x = 20; x < 260; x += 60)
        stage.Box({x, -128, x + 30, -112}, stripes);
}

void Terraces(Stage& stage, double top, double bottom, bool highOnLeft, Ink leaves)
{
    const int steps = 5;
    for (int step = 0; step < steps; ++step)
    {
        // Bands go from far to near, each filled down over the lower part of the one before. With
        // top 300 and bottom 800, step 2 has y 500 and tilt 150: its crest falls from 500 on the
        // high side to 650 on the low one. Nearer bands tilt less.
        const double rise = (bottom - top) / steps, y = top + step * rise, tilt = 230 - step * 40;
        const double left = highOnLeft ? y : y + tilt, right = highOnLeft ? y + tilt : y;
        const Points crest = {{-20, left},
                              {PictureWidth * 0.3, std::lerp(left, right, 0.3) - 14},
                              {PictureWidth * 0.7, std::lerp(left, right, 0.7) + 10},
                              {PictureWidth + 20, right}};
        stage.Mound(crest, PictureHeight, {leaves.Lighter(0.3 - step * 0.04), leaves.Darker(0.05)});
        stage.Curve(crest, 5 + step, leaves.Darker(0.35).Alpha(0.6));
        const double size = 12 + step * 5;
        for (double x = stage.Between(0, size * 2); x < PictureWidth; x += size * 2.3)
        {
            // A bush's centre sits 0.9 of its radius below the crest, so only about the top tenth
            // of the radius rises above the line.
            const double ground = HeightAt(crest, x) + size * 0.9;
            stage.Disc({x, ground + 3}, size, leaves.Darker(0.3).Alpha(0.5));
            stage.Disc({x, ground}, size, {leaves.Lighter(0.2), leaves.Darker(0.12)});
        }
    }
}

void StoneLantern(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-40, -150, 40, 4});
    const Ink stone = 0xC9C6D4;
    stage.Oval({}, 44, 8, Shadow);
    stage.Box({-32, -14, 32, 0}, Shaded(stone), 3);
    stage.Box({-11, -70, 11, -14}, Shaded(stone));
    stage.Box({-28, -80, 28, -68}, Shaded(stone), 3);
    {
        const auto detail = stage.MayVanish({0, -96}, 30);
        stage.Box({-20, -112, 20, -80}, Shaded(stone.Darker(0.08)));
        stage.Box({-11, -106, 11, -86}, Lamplight);
    }
    stage.Polygon({{-42, -110}, {42, -110}, {16, -136}, {-16, -136}}, Shaded(stone.Darker(0.05)));
    stage.Disc({0, -142}, 8, stone);
    // Mutes the glow unless it is dark. The guard lasts until the function returns, so anything
    // painted after it would be muted by day too.
    const auto byDay = stage.Muted(!stage.IsDark());
    stage.Glow({0, -96}, 70, Lamplight.Alpha(0.5));
}

void Gate(Stage& stage, Point at, double scale, Ink paint)
{
    const auto placed = stage.At(at, scale);
    // Legs and beams are reserved separately, which leaves the opening between the posts
    // unreserved.
    stage.Reserve({-120, -280, -70, 4});
    stage.Reserve({70, -280, 120, 4});
    stage.Reserve({-150, -300, 150, -200});
    for (double x : {-95.0, 95.0})
    {
        stage.Oval({x, 0}, 34, 7, Shadow);
        stage.Box({x - 13, -250, x + 13, 0}, Shaded(paint));
        stage.Box({x - 17, -26, x + 17, 0}, Iron, 3);
    }
    stage.Box({-128, -218, 128, -200}, Shaded(paint));
    const auto detail = stage.MayVanish({0, -226}, 40);
    stage.Box({-14, -246, 14, -218}, Shaded(Iron));
    stage.Polygon({{-150, -262}, {150, -262}, {136, -238}, {-136, -238}}, Shaded(paint));
    stage.Polygon({{-160, -276}, {-120, -262}, {120, -262}, {160, -276}, {150, -286}, {-150, -286}}, Iron);
}

Points Slope(Stage& stage, double high, double foot, bool highOnLeft, Fill snow)
{
    Points crest;
    for (double t = 0; t <= 1.001; t += 0.125)
    {
        // Eases in and out: a quarter of the way along, the fall is 0.156, so a slope from 200 to
        // 600 stands at 262.5 there, before the wobble of up to 8.
        const double fall = t * t * (3 - 2 * t);
        crest.push_back(
            {-20 + (PictureWidth + 40) * (highOnLeft ? t : 1 - t), std::lerp(high, foot, fall) + stage.Between(-8, 8)});
    }
    // `t` counts from the high side, so a slope that is high on the right is built from right to
    // left; reversing it gives callers a crest from left to right in both cases.
    if (!highOnLeft)
        std::ranges::reverse(crest);
    stage.Mound(crest, PictureHeight, snow);
    return crest;
}

Points Stream(Stage& stage, Point far, double nearX, double width)
{
    const Points course = Trail(stage, far, nearX, width, {0x8FE0F0, 0x3FAEE0}, 0xA08A6A);
    for (size_t i = 2; i < course.size(); i += 2)
    {
        // Ripples widen towards the viewer: a width of 200 gives a reach of 25 halfway between
        // `far` and the lower edge. `far` must not lie on that edge, or this divides by zero.
        const double reach = width * 0.25 * (course[i].y - far.y) / (PictureHeight - far.y);
        Ripples(stage, {course[i].x - reach, course[i].y - 6, course[i].x + reach, course[i].y + 6}, 2);
    }
    return course;
}

void Footbridge(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-190, -90, 190, 20});
    stage.Oval({0, 14}, 180, 14, Shadow);
    stage.Box({-185, -10, 185, 10}, {Wood.Lighter(0.15), DarkWood});
    for (double x = -175; x < 180; x += 24)
        stage.Line({{x, -9}, {x, 9}}, 2, DarkWood.Darker(0.2));
    for (double x : {-170.0, -60.0, 60.0, 170.0})
    {
        // A guard for each post, ending with the pass, keeps the posts separate from one another
        // and from the hand rails.
        const auto detail = stage.MayVanish({x, -40}, 30);
        stage.Box({x - 5, -72, x + 5, 0}, Shaded(DarkWood));
    }
    stage.Line({{-176, -64}, {176, -64}}, 8, Wood);
    stage.Line({{-176, -34}, {176, -34}}, 5, Wood.Darker(0.1));
}

void Ladder(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-40, -230, 40, 4});
    stage.Oval({0, 0}, 40, 7, Shadow);
    stage.Line({{-28, 0}, {-10, -220}}, 8, Wood);
    stage.Line({{28, 0}, {16, -220}}, 8, Wood.Darker(0.1));
    for (double y = -24; y > -210; y -= 34)
    {
        // Rungs follow the leaning rails, which close in by 18 on the left and 12 on the right
        // over a height of 220. At y -92 the rung runs from about -20.5 to 23.
        const double shrink = -y / 220;
        stage.Line({{-28 + 18 * shrink, y}, {28 - 12 * shrink, y}}, 6, Wood.Lighter(0.1));
    }
}

void Crate(Stage& stage, Point at, double scale, Ink fruit)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-62, -90, 62, 4});
    stage.Oval({}, 64, 9, Shadow);
    const Ink ink = stage.MayRecolour({0, -62}, 44, fruit);
    // The fruit comes before the crate, whose front then hides the bottoms of the lower row and
    // makes them sit inside.
    for (Point apple : {Point{-40, -58}, {-14, -62}, {12, -60}, {38, -58}, {-26, -74}, {2, -78}, {26, -72}})
    {
        stage.Disc(apple, 14, Shaded(ink));
        stage.Disc(apple - Point{4, 5}, 3.5, White.Alpha(0.6));
    }
    stage.Box({-56, -56, 56, 0}, {Wood.Lighter(0.1), DarkWood}, 3);
    for (double y : {-40.0, -20.0})
        stage.Line({{-56, y}, {56, y}}, 3, DarkWood.Darker(0.2));
}

void FestiveTree(Stage& stage, Point at, double scale)
{
    // Pine takes its own position and scale, so it is painted before `placed` exists. Both use the
    // factor 1.6; change them together, or the baubles and star no longer fit the tree.
    Pine(stage, at, scale * 1.6, 0x23785F, true);
    const auto placed = stage.At(at, scale * 1.6);
    const Ink ink = stage.MayRecolour({0, -110}, 70, stage.OneOf({0xE0453E, 0xFFC83D, 0x4A86C9}));
    for (Point bauble : {Point{-40, -40}, {30, -52}, {-8, -84}, {36, -110}, {-30, -124}, {8, -150}, {-52, -72}})
        stage.Disc(bauble, 7, Shaded(ink));
    const auto detail = stage.MayVanish({0, -200}, 26);
    stage.Star({0, -200}, 17, Shaded(Gold));
}

} // namespace pelmora::sample
