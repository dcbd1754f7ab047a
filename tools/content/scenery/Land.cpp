/*
 * Paints outdoor land, water, rock and ice on a Stage, from far ranges to near ground. Crests and
 * uneven outlines are built as lists of points, with chance variations asked of the stage, and
 * then filled. Some functions answer with the crest, course or area they drew, so that a caller
 * can place other things on it; HeightAt reads a height from such a crest. Marks on the ground and
 * water grow with their distance down the picture, which gives depth. Later shapes cover earlier
 * ones, so distant parts are drawn first.
 */
#include "scenery/Land.h"

namespace pelmora::sample
{

namespace
{

/// An uneven round outline.
Points Puddle(Stage& stage, Point centre, double radiusX, double radiusY)
{
    Points outline;
    for (double angle = 0; angle < 360; angle += 40)
    {
        // One chance factor serves both axes, so a point moves in or out along its own ray and the
        // nine points stay in order round the centre.
        const Point edge = Polar(angle, stage.Between(0.88, 1.08));
        outline.push_back(centre + Point{edge.x * radiusX, edge.y * radiusY});
    }
    return outline;
}

// Takes its points by value and shifts that copy, so Pond and Floe can use one outline several
// times at different heights.
Points Moved(Points points, Point by)
{
    for (Point& point : points)
        point = point + by;
    return points;
}

void Peak(Stage& stage, Point foot, double height, Ink ink, Ink haze, bool snowy)
{
    const auto placed = stage.At(foot, height / 100);
    const double shoulder = stage.Between(-58, -40);
    // The peak is 100 high before scaling, and its foot runs 12 below the base. The snow and shade
    // below repeat the points at the summit, and the shade those of the right slope too, so a
    // change here must be made there as well.
    const Points outline = {{-150, 12}, {-72, shoulder}, {-52, shoulder - 6}, {-8, -97}, {0, -100},
                            {9, -96},   {44, -62},       {60, -58},           {155, 12}};
    stage.Polygon(outline, {ink, ink.Mix(haze, 0.65)});
    if (snowy)
        stage.Polygon({{-36, -68},
                       {-8, -97},
                       {0, -100},
                       {9, -96},
                       {38, -68},
                       {22, -73},
                       {15, -58},
                       {2, -71},
                       {-12, -60},
                       {-18, -73}},
                      0xF8FBFF);
    stage.Polygon({{0, -100}, {9, -96}, {44, -62}, {60, -58}, {155, 12}, {30, 12}, {8, -26}, {20, -44}, {2, -68}},
                  {Shadow.Alpha(0.2), Shadow.Alpha(0.03)});
}

} // namespace

// Gives `waves` + 1 points, from 20 left of the picture to 20 right of it, so the ends stay out of
// sight. Points lie in turn above and below `y`, by a fifth to the whole of `swing`, and the phase
// decides which comes first. `waves` must be at least 1.
Points Skyline(Stage& stage, double y, double swing, int waves)
{
    Points line;
    const int phase = stage.Below(2);
    for (int i = 0; i <= waves; ++i)
        line.push_back(
            {-20 + (PictureWidth + 40) * i / waves, y + swing * stage.Between(0.2, 1) * ((i + phase) % 2 ? 1 : -1)});
    return line;
}

// Needs at least two points with x rising from each to the next. An x outside the line gets the
// height of the nearest end, as the search stops at the last stretch and `t` is clamped.
double HeightAt(const Points& skyline, double x)
{
    size_t next = 1;
    while (next + 1 < skyline.size() && skyline[next].x < x)
        ++next;
    const Point from = skyline[next - 1], to = skyline[next];
    const double t = std::clamp((x - from.x) / (to.x - from.x), 0.0, 1.0);
    // The easing is level at both points, as on a rounded crest. Between {0, 100} and {200, 140},
    // x = 50 gives t = 0.25, eased to 0.156, and so a height of 106.25.
    return std::lerp(from.y, to.y, t * t * (3 - 2 * t));
}

void Mountains(Stage& stage, double base, double height, Ink ink, Ink haze, bool snowy)
{
    // The far row is lower, paler and without snow, and comes first so that the three main peaks
    // stand before it.
    for (const Spot& spot : stage.Spots({0, base, PictureWidth, base}, 5))
        Peak(stage, spot.at, height * spot.scale * 0.72, ink.Mix(haze, 0.45), haze, false);
    for (const Spot& spot : stage.Spots({0, base, PictureWidth, base + 20}, 3))
        Peak(stage, spot.at, height * spot.scale, ink, haze, snowy);
}

Points Hills(Stage& stage, double y, double swing, Ink ink, int waves)
{
    const Points crest = Skyline(stage, y, swing, waves);
    // Crest points lie no lower than y + swing, so the mound is at least 170 deep under each of
    // them.
    stage.Mound(crest, y + swing + 170, {ink.Lighter(0.16), ink.Darker(0.1)});
    return crest;
}

void Fields(Stage& stage, double y, Ink grass)
{
    // Fields are 720 wide but only 400 apart, so neighbours overlap, and the shuffled order
    // decides which lies on top.
    for (double x : stage.Shuffled({120, 520, 920, 1320}))
    {
        const Ink crop = stage.OneOf({grass.Lighter(0.25), 0xEBCB5E, grass.Darker(0.04), 0xC5D862, 0xB79BE0});
        const Point centre = {x, y + stage.Between(130, 160)};
        const auto field = stage.InsideOval(centre, 360, 170);
        stage.Box({x - 360, y - 50, x + 360, y + 170}, {crop.Lighter(0.2), crop.Darker(0.1)});
        const double lean = stage.Between(-160, 160);
        // Furrows fan out towards the viewer: they are 21 apart at the top and about 50 at the
        // bottom. The lean shifts their tops fully, their middles by 0.4 and their feet not at
        // all.
        for (double row = -340; row <= 340; row += 42)
            stage.Curve(
                {{x + row * 0.5 + lean, y - 45}, {x + row * 0.9 + lean * 0.4, y + 40}, {x + row * 1.2, y + 165}}, 6,
                crop.Darker(0.13));
    }
}

void Ground(Stage& stage, double y, Ink far, Ink near)
{
    stage.Mound(Skyline(stage, y, 12, 4), PictureHeight, {far, near});
    for (const Spot& spot : stage.Spots({0, y + 60, PictureWidth, PictureHeight}, 16))
    {
        // Patches grow with their distance below the horizon: at 200 below it the size is 70 + 56
        // = 126, before the spot's own scale.
        const double size = spot.scale * (70 + (spot.at.y - y) * 0.28);
        stage.Blob(Puddle(stage, spot.at, size, size * 0.17),
                   spot.pick % 2 ? far.Lighter(0.4).Alpha(0.22) : near.Darker(0.3).Alpha(0.1));
    }
}

void Meadow(Stage& stage, double y, Ink grass)
{
    Ground(stage, y, grass.Mix(0xE9F27A, 0.4), grass.Darker(0.1));
    for (const Spot& spot : stage.Spots({0, y + 35, PictureWidth, PictureHeight}, 120))
    {
        const auto placed = stage.At(spot.at, spot.scale * (0.45 + (spot.at.y - y) / 620));
        stage.Polygon({{-8, 0}, {-14, -15}, {-3, -5}, {0, -23}, {4, -5}, {14, -17}, {8, 0}},
                      spot.pick % 3 ? grass.Darker(0.2).Alpha(0.7) : grass.Lighter(0.4));
    }
}

void Flecks(Stage& stage, Area area, int count, double size, std::initializer_list<Ink> inks)
{
    for (const Spot& spot : stage.Spots(area, count))
    {
        // Size follows the height in the whole picture, not in `area`: 0.4 of full at the top, 0.7
        // halfway and full at the bottom. The list of inks must not be empty, since its size
        // divides below.
        const double radius = size * spot.scale * (0.4 + 0.6 * spot.at.y / PictureHeight);
        stage.Oval(spot.at, radius, radius * 0.55, inks.begin()[spot.pick % inks.size()]);
    }
}

Points Trail(Stage& stage, Point far, double nearX, double width, Fill fill, Ink verge)
{
    // The path first swings away from the side it is heading for and then back across, which makes
    // an S.
    const double sway = stage.Between(60, 110) * (nearX > far.x ? -1 : 1);
    Points course;
    // Runs past 1, to 1.0625, so that the last of the 18 points lies below the picture and the end
    // of the path is not seen. The y factor bunches the points far off: t = 0.5 is only 0.39 of
    // the way down.
    for (double t = 0; t < 1.1; t += 0.0625)
        course.push_back({std::lerp(far.x, nearX, t) + sway * std::sin(t * 2 * Pi),
                          std::lerp(far.y, PictureHeight, t * (0.55 + 0.45 * t))});
    const auto band = [&](double extra) {
        Points outline(course.size() * 2);
        // The left edge is filled from the front and the right edge from the back, so the points
        // form one closed loop. The half width grows from 18% to about 95%: a path 200 wide goes
        // from 18 to 95 on each side.
        for (size_t i = 0; i < course.size(); ++i)
        {
            const Point half = {(width / 2 + extra) * (0.18 + 0.82 * i / course.size()), 0};
            outline[i] = course[i] - half;
            outline[outline.size() - 1 - i] = course[i] + half;
        }
        return outline;
    };
    stage.Blob(band(16), verge);
    stage.Blob(band(0), fill);
    return course;
}

void Footpath(Stage& stage, Point far, double nearX, double width, Ink ink)
{
    for (Point step : Trail(stage, far, nearX, width, {ink.Lighter(0.25), ink}, ink.Darker(0.2).Alpha(0.45)))
    {
        // The flecks spread in step with the path, from nothing at its far end. `far.y` must
        // differ from the picture's height, as the gap between them divides.
        const double reach = width * 0.3 * (step.y - far.y) / (PictureHeight - far.y);
        Flecks(stage, {step.x - reach, step.y, step.x + reach, step.y + 12}, 2, 10,
               {ink.Darker(0.13), ink.Lighter(0.55)});
    }
}

void Water(Stage& stage, Area area, Ink far, Ink near)
{
    stage.Box(area, {far, near});
    stage.Box({area.left, area.top, area.right, area.top + 3}, White.Alpha(0.5));
    Ripples(stage, area.Grown(-10), int(area.Height() / 3));
}

void Ripples(Stage& stage, Area area, int count)
{
    for (const Spot& spot : stage.Spots(area, count))
    {
        // Ripples lengthen with their distance below the top of the area: 200 down, the reach is
        // 12 + 14 = 26 to each side.
        const double reach = spot.scale * (12 + (spot.at.y - area.top) * 0.07);
        stage.Leaf(spot.at - Point{reach, 0}, spot.at + Point{reach, 0}, 4, spot.pick % 4 ? White.Alpha(0.5) : Shadow,
                   3);
    }
}

Area Pond(Stage& stage, Point centre, double radiusX, double radiusY, Ink bank, Fill water)
{
    const Points outline = Puddle(stage, {}, radiusX, radiusY);
    const auto placed = stage.At(centre);
    {
        // The bank is the water's own outline, enlarged by 1.09 and lowered by 2. The block ends
        // the enlargement before the water is drawn.
        const auto wider = stage.At({0, 2}, 1.09);
        stage.Blob(outline, Shaded(bank));
    }
    // The dark copy lies 6 higher than the water that covers it, which leaves a shaded strip under
    // the far bank.
    stage.Blob(Moved(outline, {0, -4}), water.top.Darker(0.25));
    stage.Blob(Moved(outline, {0, 2}), water);
    Ripples(stage, {-radiusX * 0.65, -radiusY * 0.55, radiusX * 0.65, radiusY * 0.6}, int(radiusX / 16));
    // Moved back into the caller's coordinates, since everything above was drawn around zero.
    return Area{-radiusX * 0.66, -radiusY * 0.3, radiusX * 0.66, radiusY * 0.66}.Moved(centre);
}

void Rock(Stage& stage, Point at, double scale, Ink ink)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-42, -40, 56, 0});
    const auto detail = stage.MayVanish({6, -20}, 60);
    stage.Oval({6, 0}, 58, 9, Shadow);
    stage.Blob({{-44, -2}, {-38, -30}, {-12, -48}, {22, -42}, {40, -16}, {36, 1}, {0, 3}},
               {ink.Lighter(0.25), ink.Darker(0.18)});
    stage.Blob({{-30, -28}, {-10, -43}, {14, -39}, {-8, -31}}, ink.Lighter(0.5));
    stage.Blob({{26, 2}, {32, -16}, {50, -18}, {59, 0}, {44, 4}}, Shaded(ink.Darker(0.08)));
}

void Waterfall(Stage& stage, double x, double top, double bottom, Ink rock)
{
    const auto placed = stage.At({x, 0});
    stage.Reserve({-260, top - 20, 260, bottom});
    stage.Mound(
        {{-300, bottom - 30}, {-190, top + 90}, {-90, top + 6}, {90, top + 6}, {190, top + 90}, {300, bottom - 30}},
        bottom - 20, rock.Darker(0.45));
    // Each row is 62 lower and reaches 36 further, with 3, 4 and then 5 stones. Lower rows come
    // later and overlap those above.
    for (double y = top + 30, reach = 130; y < bottom - 20; y += 62, reach += 36)
        for (const Spot& spot : stage.Spots({-reach, y - 14, reach, y + 14}, int(reach / 36)))
        {
            const Ink stone = rock.Lighter(spot.pick % 4 * 0.07);
            stage.Blob(Puddle(stage, spot.at, 68 * spot.scale, 50), {stone.Lighter(0.2), stone.Darker(0.32)});
            // A third of the pick values leave a stone without its green top. The outline is still
            // built for them, so the stage is asked for the same values either way.
            const auto bare = stage.Muted(spot.pick % 3 == 0);
            stage.Blob(Puddle(stage, spot.at - Point{6, 34}, 50 * spot.scale, 17), Shaded(0x62BE48));
        }
    stage.Polygon({{-44, top - 12}, {44, top - 12}, {58, top + 14}, {76, bottom}, {-76, bottom}, {-58, top + 14}},
                  {0x6FD5F2, 0xD5F7FF});
    for (const Spot& spot : stage.Spots({-50, top, 50, bottom - 90}, 22))
        stage.Line({spot.at, spot.at + Point{spot.at.x * 0.08, 70 * spot.scale}}, 4,
                   spot.pick % 3 ? White.Alpha(0.7) : Ink(0x3FB5E0).Alpha(0.5));
    for (const Spot& spot : stage.Spots({-105, bottom - 10, 105, bottom + 12}, 12))
        stage.Disc(spot.at, 21 * spot.scale, {White, 0xCDF0FB});
}

void Volcano(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-120, -380, 150, 0});
    stage.Puffs({{{0, -262}, 28}, {{24, -298}, 38}, {{72, -326}, 44}, {{128, -340}, 34}, {{-8, -312}, 26}},
                {0xF5ECF2, 0xB6A4BD});
    stage.Polygon({{-330, 20}, {-170, -75}, {-95, -155}, {-48, -245}, {48, -245}, {100, -150}, {180, -70}, {340, 20}},
                  {0x7B5A78, 0xB48F8E});
    stage.Polygon({{14, -245}, {48, -245}, {100, -150}, {180, -70}, {340, 20}, {90, 20}, {36, -110}}, Shadow);
    const Ink lava = Ink(0xFF6A33).Glowing();
    stage.Blob({{-48, -247},
                {0, -253},
                {48, -247},
                {62, -205},
                {40, -212},
                {34, -168},
                {12, -205},
                {-10, -190},
                {-24, -214},
                {-62, -186}},
               {lava.Lighter(0.35), lava});
    // Covers only the separate lower stream; the lava round the mouth is already drawn and stays.
    const auto detail = stage.MayVanish({-30, -140}, 62);
    stage.Curve({{-12, -200}, {-18, -160}, {-40, -126}, {-38, -88}}, 15, lava);
}

void Crater(Stage& stage, Point centre, double radius, Ink ground)
{
    stage.Reserve({centre.x - radius, centre.y - radius * 0.3, centre.x + radius, centre.y + radius * 0.3});
    const auto detail = stage.MayVanish(centre, radius * 1.2);
    // The rim sits 3 lower than the hollow and so looks thicker in front: for a radius of 100 it
    // shows 16 below and 10 above.
    stage.Oval(centre + Point{0, 3}, radius * 1.2, radius * 0.42, {ground.Lighter(0.45), ground.Darker(0.1)});
    stage.Oval(centre, radius, radius * 0.29, {ground.Darker(0.55), ground.Darker(0.2)});
}

void Crystals(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-45, -80, 45, 0});
    const Ink ink = stage.MayRecolour({0, -42}, 58, stage.OneOf({0x5FE6F2, 0xFF86D6, 0x8BF5A8})).Glowing();
    stage.Oval({}, 46, 9, Shadow);
    // The tallest comes last and stands in front. The first entry names its type so that the
    // list's type can be deduced.
    for (auto [lean, height] : {std::pair{-32.0, 58.0}, {30, 66}, {-2, 92}})
    {
        // Turning about a point 8 below the feet fans the crystals out from a common root.
        const auto turned = stage.Turned({0, 8}, lean);
        stage.Polygon({{-10, 0}, {-15, 20 - height}, {0, -height}, {15, 20 - height}, {10, 0}},
                      {ink.Lighter(0.55), ink});
        stage.Polygon({{0, 0}, {0, -height}, {15, 20 - height}, {10, 0}}, Shadow);
    }
}

void Iceberg(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-120, -120, 130, 0});
    stage.Polygon({{-130, 0}, {140, 0}, {80, 26}, {-70, 30}}, White.Alpha(0.25));
    stage.Polygon({{-130, 0}, {-100, -66}, {-64, -74}, {-28, -150}, {14, -128}, {40, -72}, {84, -92}, {140, 0}},
                  {White, 0xCDEBFA});
    stage.Polygon({{-28, -150}, {14, -128}, {40, -72}, {52, 0}, {-4, 0}, {-22, -70}}, {0xB5DDF5, 0x7FBDE8});
    stage.Polygon({{84, -92}, {140, 0}, {92, 0}}, 0x9CCFF0);
}

void Floe(Stage& stage, Point centre, double radiusX, double radiusY)
{
    const Points outline = Puddle(stage, centre, radiusX, radiusY);
    stage.Polygon(Moved(outline, {0, 26}), Shadow);
    // Copies go from the deepest to the top face, and together they look like an edge 16 thick.
    for (double depth : {16.0, 8.0})
        stage.Polygon(Moved(outline, {0, depth}), 0x9CD2F2);
    stage.Polygon(outline, {White, 0xE2F3FD});
}

} // namespace pelmora::sample
