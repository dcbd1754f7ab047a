/*
 * Paints single plants, corals and whole rows of trees, building the larger ones from shared
 * helpers: Blossom makes the flower heads, Frond the arching leaves of Palm and Fern, and Foliage
 * the leafy masses of Tree, Bush and Canopy. Functions that open a frame with At work in units
 * relative to the plant's foot. Others, such as Vine, Seaweed and Bubbles, open none and draw in
 * the frame the caller has set. TreeLine and PineLine read the height of a skyline to plant many
 * small trees along it.
 */
#include "scenery/Plants.h"

#include "scenery/Land.h"

namespace pelmora::sample
{

namespace
{

// Five petals stand 72 degrees apart, at 0.58 of the radius and 0.45 of it in size, so neighbours
// overlap and the flower reaches just past the radius given. Radius 10 gives petals of 4.5 at a
// distance of 5.8.
void Blossom(Stage& stage, Point centre, double radius, Ink petals)
{
    std::vector<std::pair<Point, double>> discs;
    for (double angle = 0; angle < 360; angle += 72)
        discs.emplace_back(centre + Polar(angle, radius * 0.58), radius * 0.45);
    stage.Puffs(discs, petals);
    stage.Disc(centre, radius * 0.32, 0xFFB82E);
}

// The sign of the bend follows the side the frond points to, so left and right ones mirror each
// other; 0 degrees counts as right. The thin second leaf is the midrib and needs the same bend to
// stay on the blade.
void Frond(Stage& stage, Point stem, double degrees, double length, Ink ink)
{
    const Point tip = stem + Polar(degrees, length);
    const double bend = length * (degrees < 0 ? 0.24 : -0.24);
    stage.Leaf(stem, tip, length * 0.27, Shaded(ink), bend);
    stage.Leaf(stem, tip, length * 0.025, ink.Lighter(0.35), bend);
}

void CoralBranch(Stage& stage, Point from, double degrees, double length, int forks, Ink ink)
{
    const Point to = from + Polar(degrees, length);
    stage.Line({from, to}, 7 + forks * 2.6, ink.Lighter(0.3 - forks * 0.1));
    if (forks > 0)
        for (double side : {-1.0, 1.0})
            CoralBranch(stage, to, degrees + side * stage.Between(18, 38), length * 0.8, forks - 1, ink);
}

} // namespace

void Foliage(Stage& stage, Point centre, double radiusX, double radiusY, Ink leaves)
{
    // Builds one layer as a central disc with a ring of discs around it. The ring starts at a
    // random angle within one step, so its gaps differ between plants while the count stays at 360
    // / step: 9, 8 and 5 discs for the three calls below. Those calls go from large and dark to
    // small and light, shifting up and to the left, which puts the highlight there.
    const auto layer = [&](Point offset, double size, double step, Fill fill) {
        std::vector<std::pair<Point, double>> discs = {{centre + offset, radiusY * size * 0.7}};
        for (double angle = stage.Between(0, step); angle < 360; angle += step)
        {
            const Point edge = Polar(angle, size * 0.66);
            discs.emplace_back(centre + offset + Point{edge.x * radiusX, edge.y * radiusY},
                               (radiusX + radiusY) * size * stage.Between(0.16, 0.22));
        }
        stage.Puffs(discs, fill);
    };
    layer({}, 1, 40, {leaves.Darker(0.06), leaves.Darker(0.26)});
    layer({-radiusX * 0.08, -radiusY * 0.16}, 0.8, 45, {leaves.Lighter(0.16), leaves.Darker(0.04)});
    layer({-radiusX * 0.24, -radiusY * 0.4}, 0.4, 72, {leaves.Lighter(0.36), leaves.Lighter(0.14)});
    for (const Spot& spot :
         stage.Spots(Area{-radiusX * 0.7, -radiusY * 0.3, radiusX * 0.7, radiusY * 0.55}.Moved(centre), 6))
        stage.Leaf(spot.at, spot.at + Polar(120 + spot.pick % 120, radiusY * 0.17), radiusY * 0.09,
                   leaves.Lighter(0.3));
}

void Tree(Stage& stage, Point at, double scale, Ink leaves, bool fruit)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-80, -240, 80, -70});
    stage.Reserve({-24, -80, 24, 4});
    stage.Oval({}, 76, 12, Shadow);
    stage.Polygon({{-22, 2}, {-12, -14}, {-10, -110}, {10, -110}, {12, -14}, {24, 2}},
                  {DarkWood.Darker(0.25), Wood.Darker(0.12)});
    stage.Line({{-40, -104}, {0, -58}, {38, -108}}, 9, DarkWood.Darker(0.08));
    Foliage(stage, {0, -165}, 98, 82, leaves);
    // A tree without fruit still runs the MayRecolour call and the loop below, under Muted(true),
    // instead of skipping them. The guard has to stay alive to the end of the function to cover
    // the apples.
    const auto bare = stage.Muted(!fruit);
    const Ink ink = stage.MayRecolour({0, -160}, 76, 0xF0453F);
    for (Point apple : {Point{-54, -150}, {-18, -196}, {30, -184}, {58, -146}, {14, -124}, {-24, -132}})
    {
        stage.Disc(apple, 10, Shaded(ink));
        stage.Disc(apple - Point{3, 4}, 2.5, White.Alpha(0.7));
    }
}

void Pine(Stage& stage, Point at, double scale, Ink needles, bool snowy)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-55, -190, 55, 2});
    const auto detail = stage.MayVanish({0, -112}, 118);
    stage.Oval({}, 58, 10, Shadow);
    stage.Box({-9, -40, 9, 2}, DarkWood, 3);
    // Tiers are painted from the bottom up, so each overlaps the one beneath. y goes -26, -68,
    // -110, -152 and reach 72, 58, 44, 30. The first three have a dark end to their fill, setting
    // them off from the tier above; the topmost has nothing over it and is not darkened.
    for (double tier = 0; tier < 4; ++tier)
    {
        const double y = -26 - tier * 42, reach = 72 - tier * 14;
        const Ink ink = needles.Lighter(tier * 0.05);
        stage.Polygon({{0, y - 76},
                       {reach * 0.5, y - 32},
                       {reach, y - 4},
                       {reach * 0.5, y - 4},
                       {reach * 0.3, y + 4},
                       {0, y - 1},
                       {-reach * 0.3, y + 4},
                       {-reach * 0.5, y - 4},
                       {-reach, y - 4},
                       {-reach * 0.5, y - 32}},
                      {ink.Darker(tier < 3 ? 0.45 : 0), ink.Lighter(0.08)});
        stage.Polygon({{0, y - 76}, {reach * 0.5, y - 32}, {reach, y - 4}, {reach * 0.3, y}}, Shadow);
        if (snowy)
            stage.Curve(
                {{-reach * 0.9, y - 9}, {-reach * 0.4, y - 8}, {0, y - 4}, {reach * 0.4, y - 8}, {reach * 0.9, y - 9}},
                10, 0xF4F9FF);
    }
}

void Palm(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-60, -380, 190, -230});
    stage.Reserve({-20, -240, 50, 4});
    stage.Oval({30, 0}, 90, 13, Shadow);
    // The trunk follows a parabola from the foot to {66, -290}: halfway up it has moved only 16.5
    // sideways, so it rises straight and then leans. The crown, fronds and nuts all hang on
    // along(1) and move with this curve.
    const auto along = [](double t) { return Point{66 * t * t, -290 * t}; };
    for (int i = 0; i < 12; ++i)
        stage.Line({along(i / 12.0), along((i + 1) / 12.0)}, 28 - i, i % 2 ? Wood : Wood.Darker(0.12));
    const Point crown = along(1);
    for (double angle : {-128.0, 128.0, -62.0, 62.0, 8.0})
        Frond(stage, crown, angle, angle == 8 ? 105 : 140, 0x23905A);
    for (double angle : {-98.0, 98.0, -30.0, 36.0})
        Frond(stage, crown, angle + stage.Between(-6, 6), std::abs(angle) > 90 ? 160 : 125, 0x4CBB55);
    const auto detail = stage.MayVanish(crown + Point{0, 14}, 32);
    for (Point nut : {Point{-15, 10}, {15, 10}, {0, 24}})
        stage.Disc(crown + nut, 15, Shaded(0x6B3E26));
}

void Acacia(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-150, -250, 150, -160});
    stage.Reserve({-20, -160, 20, 4});
    stage.Oval({}, 130, 12, Shadow);
    stage.Curve({{0, 0}, {6, -60}, {-14, -120}, {-70, -180}}, 17, DarkWood);
    stage.Curve({{5, -60}, {34, -125}, {92, -172}}, 12, DarkWood);
    stage.Curve({{-12, -118}, {4, -165}, {10, -215}}, 9, DarkWood);
    for (Point crown : {Point{5, -226}, {-88, -190}, {96, -182}})
    {
        stage.Blob({crown + Point{-88, 10}, crown + Point{-56, -16}, crown + Point{0, -26}, crown + Point{58, -15},
                    crown + Point{88, 10}, crown + Point{0, 17}},
                   {0x93B844, 0x47803D});
        Flecks(stage, Area{-60, -14, 60, 6}.Moved(crown), 7, 44, {0xA9C954, 0x7BA843});
    }
}

void Cactus(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-55, -170, 55, 4});
    const Ink green = 0x46A565;
    stage.Oval({}, 50, 9, Shadow);
    stage.Curve({{0, -62}, {-36, -66}, {-48, -84}, {-48, -122}}, 23, green.Darker(0.08));
    {
        const auto detail = stage.MayVanish({36, -110}, 42);
        stage.Curve({{0, -84}, {34, -88}, {46, -104}, {46, -138}}, 23, green.Darker(0.08));
    }
    stage.Arch({-19, -178, 19, 2}, Shaded(green));
    for (double x : {-8.0, 6.0})
        stage.Line({{x, -160}, {x, -8}}, 2.5, green.Darker(0.22));
    Blossom(stage, {6, -178}, 13, 0xFF7FB0);
}

void TreeLine(Stage& stage, const Points& skyline, Ink ink, int count)
{
    for (const Spot& spot : stage.Spots({0, 0, PictureWidth, 16}, count))
    {
        // The skyline height is looked up at each tree's own x, and the foot is set 6 to 22 units
        // below it so that no tree floats above the ridge. The remainders of pick choose shade and
        // shape independently: 8 gives the lightest shade, since 8 % 3 is 2, and the slender form,
        // since 8 % 4 is 0.
        const auto placed = stage.At({spot.at.x, HeightAt(skyline, spot.at.x) + spot.at.y + 6}, spot.scale);
        const Ink leaves = ink.Lighter(spot.pick % 3 * 0.07);
        if (spot.pick % 4 == 0)
            stage.Leaf({0, 6}, {0, -78}, 28, Shaded(leaves.Darker(0.08)));
        else
        {
            stage.Line({{0, -10}, {0, 12}}, 5, leaves.Darker(0.25));
            stage.Puffs({{{-18, -18}, 17}, {{0, -35}, 22}, {{19, -17}, 16}, {{0, -14}, 16}},
                        {leaves.Lighter(0.22), leaves.Darker(0.1)});
        }
    }
}

void PineLine(Stage& stage, const Points& skyline, Ink ink, int count)
{
    for (const Spot& spot : stage.Spots({0, 0, PictureWidth, 22}, count))
    {
        const auto placed = stage.At({spot.at.x, HeightAt(skyline, spot.at.x) + spot.at.y + 8}, spot.scale);
        stage.Polygon({{0, -78},
                       {13, -48},
                       {7, -48},
                       {20, -22},
                       {12, -22},
                       {26, 0},
                       {-26, 0},
                       {-12, -22},
                       {-20, -22},
                       {-7, -48},
                       {-13, -48}},
                      ink.Darker(spot.at.y * 0.007));
    }
}

void Trunk(Stage& stage, Point at, double width, Ink bark)
{
    const auto placed = stage.At(at);
    // The frame has its origin at the foot, so -at.y is the upper edge of the picture: with at.y
    // at 700 the trunk runs up to a local y of -700. The random lean shifts only the top, and the
    // shading and knot below use it too so that they follow the slant.
    const double half = width / 2, top = -at.y, lean = stage.Between(-20, 20);
    stage.Reserve({-half, top, half, 4});
    stage.Oval({}, width * 1.2, width * 0.16, Shadow);
    stage.Polygon({{-half * 1.9, 4},
                   {-half * 1.2, -half * 0.7},
                   {-half, -width},
                   {lean - half * 0.8, top},
                   {lean + half * 0.8, top},
                   {half, -width},
                   {half * 1.2, -half * 0.7},
                   {half * 1.9, 4},
                   {half * 0.5, 0},
                   {0, half * 0.25},
                   {-half * 0.5, 0}},
                  {bark.Darker(0.25), bark});
    stage.Polygon({{half * 0.45, 0},
                   {lean + half * 0.35, top},
                   {lean + half * 0.8, top},
                   {half, -width},
                   {half * 1.2, -half * 0.7},
                   {half * 1.9, 4}},
                  Shadow);
    stage.Curve({{lean * 0.6, top * 0.62}, {width * 0.9, top * 0.72}, {width * 1.6, top * 0.92}}, width * 0.26,
                bark.Darker(0.16));
    for (const Spot& spot : stage.Spots({-half * 0.6, top * 0.8, half * 0.5, -width}, 7))
        stage.Leaf(spot.at, spot.at + Point{0, 60 * spot.scale}, width * 0.06, Shadow);
    const auto slender = stage.Muted(width < 70);
    const auto detail = stage.MayVanish({lean * 0.4, top * 0.4}, 36);
    stage.Oval({lean * 0.4, top * 0.4}, 23, 33, bark.Lighter(0.25));
    stage.Oval({lean * 0.4, top * 0.4}, 17, 27, 0x2A1820);
}

void Canopy(Stage& stage, double depth, std::initializer_list<Ink> leaves)
{
    stage.Reserve({0, 0, PictureWidth, depth * 0.7});
    for (const Spot& spot : stage.Spots({-40, -20, PictureWidth + 40, depth - 80}, 13))
    {
        // Clumps in the middle are lifted by 30 and those further out sink, by 6 at a distance of
        // 400, so the leaves frame the picture like an arch. The list must not be empty, because
        // its size is the divisor when picking an ink.
        const double droop = std::abs(spot.at.x - PictureWidth / 2) * 0.09 - 30;
        Foliage(stage, spot.at + Point{0, droop}, 135 * spot.scale, 92 * spot.scale,
                leaves.begin()[spot.pick % leaves.size()]);
    }
}

// The length must be above 0, because stem.back() needs at least one point. Points lie 24 apart
// and stop before the length: 100 gives y 0, 24, 48, 72, 96, and the flower hangs on the last.
// Adding x inside the sine gives vines at different places a different wave.
void Vine(Stage& stage, double x, double length)
{
    Points stem;
    for (double y = 0; y < length; y += 24)
        stem.push_back({x + 11 * std::sin(y / 44 + x), y});
    stage.Curve(stem, 4, 0x2C7A45);
    for (size_t i = 1; i < stem.size(); ++i)
        stage.Leaf(stem[i], stem[i] + Polar(i % 2 ? 125 : -125, 30), 15, i % 3 ? 0x4DB556 : 0x86D45C);
    const Ink petals = stage.AnyBright();
    const auto detail = stage.MayVanish(stem.back(), 24);
    Blossom(stage, stem.back(), 22, petals);
}

void Bush(Stage& stage, Point at, double scale, Ink leaves, bool flowering)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-58, -66, 58, 0});
    stage.Oval({0, 2}, 68, 10, Shadow);
    Foliage(stage, {0, -32}, 66, 36, leaves);
    const Ink petals = stage.OneOf({White, 0xFF8FB8, 0xFFD84D});
    const auto plain = stage.Muted(!flowering);
    const auto detail = stage.MayVanish({0, -32}, 54);
    // This `at` hides the parameter: the points are relative to the bush, whose frame is already
    // open.
    for (Point at : {Point{-40, -26}, {-16, -50}, {20, -46}, {42, -22}, {2, -20}})
        Blossom(stage, at, 10, petals);
}

void Fern(Stage& stage, Point at, double scale, Ink ink)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-70, -90, 70, 0});
    for (double angle : {-8.0, 24.0, -36.0, 52.0, -62.0, 80.0, -84.0})
        Frond(stage, {}, angle + stage.Between(-6, 6), 128 - std::abs(angle) * 0.3,
              ink.Lighter(std::abs(angle) * 0.002));
}

void Reeds(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-30, -90, 30, 0});
    const auto detail = stage.MayVanish({0, -52}, 58);
    for (double angle : {-26.0, 24.0, -8.0, 12.0})
        stage.Leaf({angle * 0.4, 0}, Polar(angle * 1.3, 78), 9, Shaded(0x3D9A4C), angle * -0.3);
    for (double angle : {-13.0, 2.0, 16.0})
    {
        const double height = stage.Between(84, 106);
        stage.Line({{}, Polar(angle, height)}, 3, 0x4F8F3E);
        // The thick head ends 8 short of the stalk, so the tip shows above it: a height of 100
        // puts the head between 70 and 92.
        stage.Line({Polar(angle, height - 30), Polar(angle, height - 8)}, 10, 0x8A4E2B);
    }
}

void Flowers(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-36, -60, 36, 0});
    const Ink petals = stage.MayRecolour({0, -52}, 48, stage.OneOf({0xFF6F91, White, 0xA67CF0, 0xFF9147, 0xF0525A}));
    for (double side : {-1.0, 1.0})
        stage.Leaf({}, {side * 38, -22}, 14, Shaded(0x35964A));
    for (Point head : {Point{2, -72}, {-26, -48}, {27, -44}})
    {
        stage.Curve({{}, {head.x * 0.4, head.y * 0.6}, head}, 3.5, 0x2F8A45);
        Blossom(stage, head, 17, petals);
    }
}

void Daisies(Stage& stage, Area area, int drifts)
{
    for (const Spot& drift : stage.Spots(area, drifts))
    {
        const Ink petals = stage.OneOf({White, White, 0xFFE36B, 0xFFB3D1});
        // The size grows with y to suggest distance: at scale 1 a bloom has radius 3.5 halfway
        // down the picture and 7 at the bottom. This needs y in picture units, so the function
        // must be called outside any moved frame.
        for (const Spot& spot : stage.Spots(Area{-45, -14, 45, 14}.Moved(drift.at), 4))
            Blossom(stage, spot.at, spot.scale * 7 * spot.at.y / PictureHeight, petals);
    }
}

void LilyPad(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-34, -20, 34, 12});
    const auto detail = stage.MayVanish({0, -6}, 40);
    stage.Oval({0, 3}, 38, 13, Shadow);
    stage.Oval({}, 37, 13, Shaded(0x4DB556));
    for (double angle : {-70.0, 70.0, -36.0, 36.0, 0.0})
        stage.Leaf({}, Polar(angle, 28), 12, {0xFFE3EE, 0xFF7FB0});
}

void CornerLeaves(Stage& stage, Ink ink)
{
    Fern(stage, {20, PictureHeight + 14}, stage.Between(1.3, 1.8), ink);
    // The negative scale mirrors the fern for the right corner.
    Fern(stage, {PictureWidth - 20, PictureHeight + 14}, -stage.Between(1.1, 1.6), ink.Darker(0.08));
}

void Seaweed(Stage& stage, Point at, double height, Ink ink)
{
    for (double blade : {-1.0, 1.0, 0.0})
    {
        const double length = height * (blade == 0 ? 1 : stage.Between(0.55, 0.8)), phase = stage.Between(0, 2 * Pi);
        constexpr int Steps = 9;
        // The outline is filled from both ends, left edge upwards from 0 to 8 and right edge from
        // 17 back to 9, so that the points form one closed loop. The sway is multiplied by t and
        // vanishes at the root. The half width starts near 7, swells to 13 about two fifths of the
        // way up and ends at 2.
        Points outline(2 * Steps);
        for (int i = 0; i < Steps; ++i)
        {
            const double t = i / (Steps - 1.0), half = 2 + 11 * std::sin(Pi * (0.15 + 0.85 * t));
            const Point middle = at + Point{blade * (12 + 34 * t) + 16 * t * std::sin(t * 9 + phase), -length * t};
            outline[i] = middle - Point{half, 0};
            outline[2 * Steps - 1 - i] = middle + Point{half, 0};
        }
        stage.Blob(outline, {ink.Lighter(0.25), ink.Darker(blade == 0 ? 0.05 : 0.2)});
    }
}

void BranchCoral(Stage& stage, Point at, double scale, Ink ink)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-55, -115, 55, 0});
    stage.Oval({}, 40, 8, Shadow);
    CoralBranch(stage, {}, 0, 42, 3, stage.MayRecolour({0, -62}, 76, ink));
}

void TubeCoral(Stage& stage, Point at, double scale, Ink ink)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-45, -100, 45, 0});
    stage.Oval({}, 48, 9, Shadow);
    ink = stage.MayRecolour({0, -52}, 64, ink);
    for (auto [lean, height] : {std::pair{-4.0, 108.0}, {18, 84}, {-24, 70}, {8, 48}})
    {
        // Tubes turn about a point 30 below the foot, so they spread like a fan. The turn ends
        // with each pass and does not add up.
        const auto turned = stage.Turned({0, 30}, lean);
        stage.Polygon({{-9, 2}, {-16, -height}, {16, -height}, {9, 2}}, {ink.Lighter(0.15), ink.Darker(0.28)});
        stage.Oval({0, -height}, 17, 8, ink.Lighter(0.45));
        stage.Oval({0, -height}, 11, 4.5, ink.Darker(0.45));
    }
}

void Bubbles(Stage& stage, Point from)
{
    // The radius grows from 4 to 12 while the bubbles climb 32 units a step, so the highest are
    // the largest.
    for (double i = 0; i < 5; ++i)
    {
        const Point centre = from + Point{stage.Between(-16, 16), -i * 32};
        const double radius = 4 + i * 2;
        stage.Disc(centre, radius, White.Alpha(0.16));
        stage.Ring(centre, radius, radius, 1.6, White.Alpha(0.6));
        stage.Disc(centre - Point{radius, radius} * 0.35, radius * 0.22, White.Alpha(0.85));
    }
}

} // namespace pelmora::sample
