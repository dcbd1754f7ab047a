/*
 * Draws the large set pieces of a scene as layers from back to front, so that later shapes cover
 * the ends of earlier ones. The pieces that take a scale call `stage.At` first and keep its result
 * in a local, then work in their own units with the origin at the given point; Moat, Drawbridge,
 * ArchedWindow and Pier use the caller's coordinates instead. Each piece also hands Stage the area
 * it takes up through `Reserve`. Results of `MayVanish` are held in locals too, so the order of
 * statements decides which shapes belong to a detail that may be left out.
 */
#include "scenery/Landmarks.h"

#include "scenery/Land.h"

namespace pelmora::sample
{

Area Moat(Stage& stage, double top, double bottom)
{
    const Ink stone = 0xB8B2C2;
    stage.Box({0, top - 16, PictureWidth, top + 6}, Shaded(stone));
    Water(stage, {0, top + 6, PictureWidth, bottom}, 0x4FB0D6, 0x2A7FC0);
    Ripples(stage, {0, top + 20, PictureWidth, bottom - 10}, 8);
    stage.Box({0, bottom, PictureWidth, bottom + 18}, Shaded(stone.Darker(0.1)));
    // The row starts up to 40 left of the edge, so that it can begin with a cut block. Blocks are
    // 52 wide in steps of 56, which leaves 4 of the darker bank showing as a joint.
    for (double x = stage.Between(-40, 0); x < PictureWidth; x += 56)
        stage.Box({x, bottom + 2, x + 52, bottom + 16}, stone.Lighter(stage.Between(0, 0.2)), 3);
    stage.Reserve({0, top - 20, PictureWidth, bottom + 20});
    // The same area the ripples were given: it starts 14 below the waterline at `top + 6` and ends
    // 10 above the near bank, which keeps swimmers off the stone.
    return {0, top + 20, PictureWidth, bottom - 10};
}

void Drawbridge(Stage& stage, Point at, Point landing, double width)
{
    const double half = width / 2, farHalf = half * 0.8;
    stage.Polygon(
        {at + Point{-farHalf, 0}, at + Point{farHalf, 0}, landing + Point{half, 0}, landing + Point{-half, 0}},
        Shaded(DarkWood));
    const int planks = 9;
    for (int i = 0; i < planks; ++i)
    {
        // Planks lie in the middle of nine equal parts and widen with the deck. For a width of
        // 200, `farHalf` is 80 and `half` is 100, so the fifth plank has t = 0.5 and a reach of
        // 90, and its line stops 4 short of the edge on both sides.
        const double t = (i + 0.5) / planks;
        const Point middle = at + (landing - at) * t;
        const double reach = farHalf + (half - farHalf) * t;
        stage.Line({middle - Point{reach - 4, 0}, middle + Point{reach - 4, 0}}, 3, DarkWood.Darker(0.3));
    }
    for (double side : {-1.0, 1.0})
        stage.Line({at + Point{side * farHalf, -120}, landing + Point{side * (half - 8), -6}}, 4, Iron);
    // In x the landing may lie to either side of the gate, but in y `at` is taken as the upper
    // end, so `landing` has to be the lower point.
    stage.Reserve({std::min(at.x, landing.x) - half, at.y - 10, std::max(at.x, landing.x) + half, landing.y + 10});
}

void Banner(Stage& stage, Point hook, double scale)
{
    const auto placed = stage.At(hook, scale);
    stage.Reserve({-50, -10, 50, 190});
    const Ink cloth = stage.MayRecolour({0, 90}, 60, stage.OneOf({0xD9463E, 0x3F6FD9, 0x2FA56F, 0x8A4FD0}));
    stage.Line({{-56, 0}, {56, 0}}, 8, Gold);
    stage.Polygon({{-44, 0}, {44, 0}, {44, 150}, {0, 184}, {-44, 150}}, Shaded(cloth));
    stage.Polygon({{-44, 0}, {44, 0}, {44, 14}, {-44, 14}}, cloth.Darker(0.2));
    // Taken after the cloth is drawn and held to the end of the function, so the star alone is
    // drawn under it.
    const auto emblem = stage.MayVanish({0, 80}, 40);
    stage.Star({0, 80}, 26, Gold);
}

void ArchedWindow(Stage& stage, Area area)
{
    stage.Reserve(area.Grown(24));
    const double middle = area.Centre().x, half = area.Width() / 2;
    Points arch;
    // Half a circle in 13 points from the left side over the top to the right. Its centre lies
    // `half` below `area.top`, so the crown just touches the top of the area; the area must be at
    // least half as high as it is wide, or the lower corners would come above the ends of the
    // arch.
    for (double turn = 180; turn <= 360; turn += 15)
        arch.push_back(Point{middle, area.top + half} + Polar(turn, half));
    Points opening = arch;
    opening.push_back({area.right, area.bottom});
    opening.push_back({area.left, area.bottom});
    Points frame;
    // Scaling about the arch's own centre keeps the stone equally thick all round. With an area
    // 100 wide the radius grows from 50 to 58, and the foot corners below stand the same 8
    // outside, so the sides run straight down.
    for (Point point : arch)
        frame.push_back(Point{middle, area.top + half} + (point - Point{middle, area.top + half}) * 1.16);
    frame.push_back({area.right + half * 0.16, area.bottom + 14});
    frame.push_back({area.left - half * 0.16, area.bottom + 14});
    stage.Polygon(frame, Shaded(0xD8D2E0));
    {
        // Sky, hill and sun are drawn as plain shapes and cut to the opening while `view` lives.
        // The block ends it before the bars, which go over the finished view.
        const auto view = stage.InsidePolygon(opening);
        stage.Box(area, {0x8FD3FF, 0xE3F4FF});
        stage.Mound(Skyline(stage, area.bottom - area.Height() * 0.25, 18, 2), area.bottom, Shaded(0x6FBF8A));
        stage.Disc({middle + half * 0.4, area.top + half * 0.9}, half * 0.22, Ink(0xFFF2B0).Glowing());
    }
    stage.Line({{middle, area.top}, {middle, area.bottom}}, 6, Iron.Alpha(0.7));
    stage.Line({{area.left, area.top + area.Height() * 0.55}, {area.right, area.top + area.Height() * 0.55}}, 6,
               Iron.Alpha(0.7));
}

void GiantFlower(Stage& stage, Point at, double scale, Ink petals)
{
    const auto placed = stage.At(at, scale);
    // Stem and head are reserved apart, so that the room beside the stem is not claimed along with
    // the wide flower.
    stage.Reserve({-40, -320, 40, 4});
    stage.Reserve({-120, -420, 120, -300});
    stage.Oval({0, 2}, 60, 10, Shadow);
    stage.Curve({{0, 0}, {14, -120}, {-10, -240}, {0, -340}}, 16, 0x3F9E4F);
    stage.Leaf({4, -110}, {110, -170}, 44, Shaded(0x4FB05A), -12);
    stage.Leaf({-2, -200}, {-100, -250}, 38, Shaded(0x4FB05A), 10);
    const Ink ink = stage.MayRecolour({0, -360}, 110, petals);
    for (double turn = 0; turn < 360; turn += 45)
        stage.Leaf({0, -360}, Point{0, -360} + Polar(turn, 104), 56, Shaded(ink));
    stage.Disc({0, -360}, 36, Shaded(0xFFC83D));
    // The corners of this box lie about 31 from the flower's centre, so even a dot of radius 4
    // placed there ends inside the disc of 36.
    for (const Spot& spot : stage.Spots({-22, -382, 22, -338}, 7))
        stage.Disc(spot.at, 4, Ink(0xB86A1F));
}

void RootHouse(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-190, -420, 190, 10});
    const Ink bark = 0x7A5A4E;
    stage.Oval({0, 4}, 230, 22, Shadow);
    for (double side : {-1.0, 1.0})
    {
        stage.Leaf({side * 60, -60}, {side * 230, 6}, 46, Shaded(bark.Darker(0.08)), side * 20);
        stage.Leaf({side * 30, -40}, {side * 130, 10}, 36, Shaded(bark), -side * 10);
    }
    stage.Polygon({{-110, 0}, {-80, -440}, {80, -440}, {110, 0}}, {bark.Lighter(0.12), bark.Darker(0.12)});
    for (double x : {-60.0, -20.0, 30.0, 70.0})
        stage.Line({{x, -10}, {x * 0.8, -430}}, 3, bark.Darker(0.25).Alpha(0.6));
    // The door is lit by night and unlit by day, and `MayDiffer` turns that round: with true on a
    // dark stage, true != true gives an unlit door.
    const bool lit = stage.MayDiffer({0, -60}, 60) != stage.IsDark();
    stage.Box({-38, -120, 38, 0}, Shaded(lit ? Ink(0xFFD46E).Glowing() : Ink(0xD9663E)), 38);
    stage.Disc({22, -56}, 6, Gold);
    const auto window = stage.MayVanish({40, -230}, 44);
    stage.Disc({40, -230}, 30, Wood);
    stage.Disc({40, -230}, 22, stage.IsDark() ? Lamplight : Ink(0xBFE8F5));
    stage.Line({{18, -230}, {62, -230}}, 4, Wood);
}

void SpaceStation(Stage& stage, Point centre, double scale)
{
    const auto placed = stage.At(centre, scale);
    stage.Reserve({-260, -90, 260, 90});
    const Ink hull = 0xDCE0EE, panel = 0x2F55B8;
    stage.Line({{-250, 0}, {250, 0}}, 10, 0xA8AEC4);
    for (double side : {-1.0, 1.0})
        for (double y : {-44.0, 44.0})
        {
            // The wing's left and right are chosen by side rather than multiplied by it, since -1
            // would swap them and the loop below, which runs from left to right, would draw no
            // cell lines.
            const Area wing = {side > 0 ? 150.0 : -250.0, y - 26, side > 0 ? 250.0 : -150.0, y + 26};
            stage.Line({{side * 170, 0}, {side * 170, y}}, 5, 0xA8AEC4);
            stage.Box(wing, {panel.Lighter(0.25), panel}, 3);
            for (double x = wing.left + 25; x < wing.right; x += 25)
                stage.Line({{x, wing.top}, {x, wing.bottom}}, 2, panel.Darker(0.3));
        }
    stage.Box({-110, -34, 110, 34}, Shaded(hull), 30);
    stage.Disc({0, 0}, 52, Shaded(hull.Lighter(0.1)));
    const Ink ring = stage.MayRecolour({0, 0}, 56, 0xF25F7C);
    stage.Line({{-52, 0}, {52, 0}}, 8, ring);
    for (double x : {-80.0, 80.0})
        stage.Disc({x, 0}, 11, stage.IsDark() ? Lamplight : Ink(0x7FD0F2));
    stage.Line({{0, -52}, {0, -86}}, 4, 0xA8AEC4);
    stage.Glow({0, -90}, 16, Ink(0xFF5F5F).Glowing());
}

void Well(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-100, -230, 100, 6});
    const Ink stone = 0xE3C9A8;
    stage.Oval({0, 4}, 110, 14, Shadow);
    stage.Box({-86, -80, 86, 0}, Shaded(stone), 10);
    // Two courses of stones: the lower one starts at -62 instead of -80, a shift of 18 in a step
    // of 38, so that its joints fall near the middle of the stones above.
    for (double y : {-60.0, -32.0})
        for (double x = y < -40 ? -80 : -62; x < 80; x += 38)
            stage.Box({x, y, x + 34, y + 24}, stone.Lighter(stage.Between(0, 0.2)), 4);
    stage.Oval({0, -80}, 88, 16, stone.Darker(0.25));
    for (double side : {-1.0, 1.0})
        stage.Box({side * 72 - 7, -200, side * 72 + 7, -80}, Shaded(Wood));
    const Ink roof = stage.MayRecolour({0, -210}, 80, 0xD9663E);
    stage.Polygon({{-110, -180}, {0, -240}, {110, -180}}, Shaded(roof));
    stage.Line({{-72, -150}, {72, -150}}, 6, DarkWood);
    const auto bucket = stage.MayVanish({0, -110}, 34);
    stage.Line({{0, -150}, {0, -124}}, 2, Iron);
    stage.Polygon({{-18, -124}, {18, -124}, {14, -96}, {-14, -96}}, Shaded(0x9AA0B8));
}

void Nest(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-110, -90, 110, 8});
    stage.Oval({0, 4}, 120, 14, Shadow);
    const Ink shell = stage.MayRecolour({0, -50}, 60, 0xF2E3C2);
    // Drawn before the bowl, which hides their lower parts. The middle egg reaches up to -92 and
    // the bowl to -64, so 28 of it shows. The ink was asked for once, so all three eggs change
    // colour together.
    for (double x : {-40.0, 0.0, 40.0})
        stage.Oval({x, x == 0 ? -58.0 : -46.0}, 26, 34, Shaded(shell));
    stage.Oval({0, -30}, 104, 34, Shaded(0xB08A52));
    for (double turn = 0; turn < 360; turn += 24)
        stage.Curve({Point{0, -30} + Polar(turn, 90), Point{0, -30} + Polar(turn + 30, 98)}, 4, 0x7A5A2E);
}

void Pier(Stage& stage, double left, double right, double deck)
{
    stage.Reserve({left, deck - 20, right, deck + 30});
    for (double x = left + 30; x < right; x += 120)
    {
        stage.Box({x - 9, deck, x + 9, deck + 110}, Shaded(DarkWood));
        stage.Oval({x, deck + 110}, 20, 5, White.Alpha(0.5));
    }
    stage.Box({left, deck - 18, right, deck + 10}, Shaded(Wood));
    for (double x = left; x < right; x += 40)
        stage.Line({{x, deck - 18}, {x, deck + 10}}, 2, DarkWood.Alpha(0.6));
    // Steps of 240 against 120 for the supports put a mooring post over every second one. `post`
    // lives for one turn of the loop, so each can vanish alone.
    for (double x = left + 30; x < right; x += 240)
    {
        const auto post = stage.MayVanish({x, deck - 40}, 30);
        stage.Box({x - 10, deck - 60, x + 10, deck - 16}, Shaded(DarkWood.Lighter(0.1)), 5);
    }
}

void Snag(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-30, -300, 30, 6});
    const Ink bark = 0x6E5A5E;
    stage.Polygon({{-26, 0}, {-12, -290}, {8, -290}, {26, 0}}, Shaded(bark));
    stage.Line({{-4, -200}, {-80, -260}, {-100, -300}}, 12, bark);
    stage.Line({{6, -150}, {70, -210}}, 10, bark);
    const auto branch = stage.MayVanish({60, -250}, 50);
    stage.Line({{4, -250}, {50, -300}, {90, -296}}, 9, bark);
    stage.Oval({0, 4}, 60, 8, White.Alpha(0.35));
}

} // namespace pelmora::sample
