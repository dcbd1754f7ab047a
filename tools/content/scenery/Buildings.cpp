/*
 * Draws houses, towers and other buildings from simple shapes. Most public functions first move
 * the stage to the building's foot, so their numbers are local: x runs from the centre line and
 * heights are negative. They then reserve the building's outline, choose paints and draw from back
 * to front with shared helpers for doors, panes and towers. Objects returned by calls such as At,
 * MayVanish, Muted and Inside act on what is drawn until they go out of scope, so they are kept in
 * named locals and the braces round them matter.
 */
#include "scenery/Buildings.h"

#include "scenery/Ornaments.h"

namespace pelmora::sample
{

namespace
{

// A second call may choose another paint, so a caller that needs the wall colour more than once
// keeps the result.
Ink WallPaint(Stage& stage)
{
    return stage.OneOf({0xFFE3A8, 0xF9B8A8, 0xA9DCEB, 0xC9E6B0, 0xFFF1DC, 0xD9C2F0, 0xFFC987});
}

Ink RoofPaint(Stage& stage)
{
    return stage.OneOf({0xD9564A, 0x5B6FB8, 0xC9703F, 0x3E9C94, 0x8A5A9E});
}

// Reads the darkness at the moment of drawing: lamplight when dark, sky blue otherwise. The
// scene's darkness must therefore be settled before a building is painted.
Fill Glass(Stage& stage)
{
    return stage.IsDark() ? Fill(Lamplight.Lighter(0.4), Lamplight.Mix(0xFFA23D, 0.6)) : Fill(0x4F8FD0, 0xA9E0F7);
}

// The cream frame extends 4 beyond the door at the sides and top but not at the bottom, so the
// frame and the door end on the same ground line.
void Door(Stage& stage, Area area)
{
    const Ink ink = stage.MayRecolour(area.Centre(), area.Height() / 2, stage.AnyBright().Darker(0.12));
    stage.Arch({area.left - 4, area.top - 4, area.right + 4, area.bottom}, Cream);
    stage.Arch(area, Shaded(ink));
    stage.Line({{area.Centre().x, area.top + 4}, {area.Centre().x, area.bottom - 3}}, 2, Shadow);
    stage.Disc({area.right - 8, area.Centre().y + 6}, 3.2, Gold);
}

void Porthole(Stage& stage, Point centre, double radius)
{
    // Must stay a named local, because it has to last while the frame, pane and bars are drawn.
    // The radius of 5 beyond the pane takes in the frame, which is 4 wider.
    const auto detail = stage.MayVanish(centre, radius + 5);
    stage.Disc(centre, radius + 4, White);
    stage.Disc(centre, radius, Glass(stage));
    stage.Line({centre - Point{radius, 0}, centre + Point{radius, 0}}, 2.5, White);
    stage.Line({centre - Point{0, radius}, centre + Point{0, radius}}, 2.5, White);
}

// Here x is the centre line, height is measured up from the ground as a positive number, and half
// is half the width. The roof adds 2.7 times half: a tower 290 high with a half of 42 has its tip
// at about -403.
void Tower(Stage& stage, double x, double height, double half, Ink stone, Ink roof)
{
    stage.Box({x - half, -height, x + half, 0}, {stone.Lighter(0.3), stone.Darker(0.05)});
    stage.Box({x + half * 0.45, -height, x + half, 0}, Shadow.Alpha(0.1));
    stage.Box({x - half - 6, -height - 4, x + half + 6, -height + 14}, stone.Darker(0.08), 4);
    const double tip = -height - half * 2.7;
    // Drawn before the roof, so the roof's point covers the lowest 4 of the pole.
    Pennant(stage, {x, tip + 4}, 1);
    // The circle round the roof reaches from 0.2 of half below the eaves to 2.8 above, which takes
    // in the tip at 2.7. The parameter is a copy, so a changed colour stays with this one tower.
    roof = stage.MayRecolour({x, -height - half * 1.3}, half * 1.5, roof);
    stage.Polygon({{x - half - 11, -height},
                   {x - half * 0.4, -height - half * 1.2},
                   {x, tip},
                   {x + half * 0.4, -height - half * 1.2},
                   {x + half + 11, -height}},
                  Shaded(roof));
    stage.Polygon(
        {{x, tip}, {x + half * 0.4, -height - half * 1.2}, {x + half + 11, -height}, {x + half * 0.4, -height}},
        Shadow);
    // Taken last, so that it applies to the window alone. The window begins 32 below the wall top
    // and ends at 72, so a tower has to be taller than that.
    const auto detail = stage.MayVanish({x, -height + 52}, 22);
    stage.Arch({x - 11, -height + 32, x + 11, -height + 72}, Glass(stage));
}

// Tops a house with one of three gables: stepped, pointed or a flat-topped roof with a chimney.
// They all rise from top, and the porthole is drawn last so that it lies over whichever was
// chosen.
void Gable(Stage& stage, double half, double top, Ink wall, Ink roof)
{
    switch (stage.Below(3))
    {
    case 0:
        for (double step = 1; step <= 3; ++step)
        {
            // For a half of 90 the steps reach out 69.3, 48.6 and 27.9. Each is 26 high at a rise
            // of 24, so it overlaps the one below by 2.
            const double reach = half * (1 - step * 0.23), y = top - step * 24;
            stage.Box({-reach, y, reach, y + 26}, wall.Lighter(0.14));
            stage.Box({-reach - 4, y - 4, reach + 4, y + 2}, White, 2);
        }
        break;
    case 1:
        stage.Polygon({{-half, top + 1}, {0, top - 80}, {half, top + 1}}, wall.Lighter(0.14));
        stage.Line({{-half, top}, {0, top - 82}, {half, top}}, 13, roof);
        break;
    default:
        // The chimney comes before the roof, which hides its foot.
        stage.Box({half * 0.35, top - 88, half * 0.35 + 20, top - 50}, 0xB5604A);
        stage.Polygon({{-half - 5, top}, {-half + 20, top - 64}, {half - 20, top - 64}, {half + 5, top}}, Shaded(roof));
        stage.Box({-half - 5, top - 3, half + 5, top + 6}, White, 3);
    }
    Porthole(stage, {0, top - 30}, 15);
}

void Townhouse(Stage& stage, double half, Ink wall)
{
    const int floors = 2 + stage.Below(2);
    // The shop takes 126 and each floor 78, so two floors put the top at -282 and three at -360.
    const double top = -126 - floors * 78.0;
    stage.Reserve({-half, top - 70, half, 0});
    stage.Box({-half, top, half, 0}, {wall.Lighter(0.14), wall.Darker(0.08)});
    stage.Box({half - 7, top, half, 0}, Shadow.Alpha(0.1));
    Gable(stage, half, top, wall, RoofPaint(stage));
    // Gives one row of windows per floor. With two floors y is -262 and -184, and the next value,
    // -106, is past the limit and would fall on the shop front.
    for (double y = top + 20; y < -150; y += 78)
        for (double x : {-half * 0.46, half * 0.46})
        {
            Window(stage, {x - 17, y, x + 17, y + 46});
            // About six sills in ten are left without flowers. The muting lasts to the end of this
            // pass, so the window itself has to be drawn before it.
            const auto bare = stage.Muted(stage.Chance(0.6));
            const auto detail = stage.MayVanish({x, y + 48}, 26);
            stage.Puffs({{{x - 15, y + 45}, 8}, {{x, y + 42}, 9}, {{x + 15, y + 45}, 8}}, 0xF0527A);
            stage.Box({x - 24, y + 47, x + 24, y + 60}, DarkWood, 3);
        }
    stage.Box({-half, -120, half, 0}, wall.Darker(0.2));
    // The door keeps its width of 40 and the shop window takes up the rest. Its pane is 68 wide
    // for a half of 78 and 108 for a half of 98.
    stage.Box({-half + 12, -84, half - 68, -18}, Cream, 3);
    stage.Box({-half + 16, -80, half - 72, -22}, Glass(stage));
    Door(stage, {half - 54, -78, half - 14, 0});
    Awning(stage, {-half + 8, -124, half - 8, -92}, stage.AnyBright());
}

} // namespace

void Window(Stage& stage, Area area, Ink frame)
{
    const Point centre = area.Centre();
    // The answer is kept because it decides the fill further down: shutters in place of glass. The
    // circle is sized by the longer side, so tall and wide windows are both covered from side to
    // side and top to bottom.
    const bool shuttered = stage.MayDiffer(centre, std::max(area.Width(), area.Height()) / 2 + 2);
    stage.Box(area.Grown(4), frame, 3);
    stage.Box(area, shuttered ? Shaded(stage.IsDark() ? 0x2C3570 : 0xC9503F) : Glass(stage));
    // The bars come after the fill, so they cross shutters and glass alike.
    stage.Line({{centre.x, area.top}, {centre.x, area.bottom}}, 3, frame);
    stage.Line({{area.left, centre.y}, {area.right, centre.y}}, 3, frame);
    stage.Box({area.left - 7, area.bottom + 2, area.right + 7, area.bottom + 7}, frame.Darker(0.12), 2);
}

void Cottage(Stage& stage, Point at, double scale, bool snowy)
{
    // Everything below is in the cottage's own coordinates for as long as this local lives, with
    // the ground at 0.
    const auto placed = stage.At(at, scale);
    stage.Reserve({-130, -215, 130, 4});
    const Ink wall = WallPaint(stage), roof = RoofPaint(stage);
    stage.Oval({}, 150, 13, Shadow);
    {
        // The braces end this with the chimney, so that the walls and roof drawn afterwards are
        // not tied to it.
        const auto detail = stage.MayVanish({78, -190}, 36);
        stage.Box({64, -206, 92, -150}, Shaded(0xB5604A));
        stage.Box({59, -214, 97, -202}, snowy ? White : Ink(0x8E4A3C), 4);
    }
    stage.Puffs({{{82, -230}, 9}, {{93, -250}, 13}, {{114, -268}, 17}}, White.Alpha(0.6));
    stage.Box({-10, -104, 120, 0}, {wall.Darker(0.24), wall.Darker(0.08)});
    stage.Polygon({{-52, -184}, {98, -184}, {136, -98}, {10, -98}}, snowy ? Fill(White, 0xD5E4F7) : Shaded(roof));
    // Snow hides the courses, hence the test in the loop condition. There are four, from -164 to
    // -101, and their right ends move out by 0.42 per unit to stay just inside the sloping roof
    // edge, which moves out by about 0.44.
    for (double y = -164; y < -100 && !snowy; y += 21)
        stage.Line({{-20, y}, {98 + (y + 184) * 0.42, y}}, 2.5, Shadow);
    stage.Polygon({{-120, 0}, {-120, -108}, {-52, -180}, {16, -108}, {16, 0}}, Shaded(wall));
    stage.Box({-122, -12, 122, 1}, wall.Darker(0.3), 2);
    stage.Line({{-132, -98}, {-52, -182}, {28, -98}}, 13, roof.Darker(0.15));
    if (snowy)
        stage.Line({{-134, -106}, {-52, -191}, {30, -106}}, 14, White);
    Porthole(stage, {-52, -122}, 15);
    Door(stage, {-74, -80, -30, 0});
    Window(stage, {44, -76, 96, -34});
    // Mutes the glow on the ground by day. It is the last thing drawn, so nothing else is
    // affected.
    const auto byDay = stage.Muted(!stage.IsDark());
    stage.Glow({70, 14}, 90, Lamplight.Alpha(0.45), 0.25);
}

void Barn(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-140, -260, 215, 4});
    // The first colour is listed twice, which makes it as likely as the other two together if the
    // entries are drawn evenly.
    const Ink paint = stage.OneOf({0xD9463E, 0xD9463E, 0x4A86C9, 0xE08A35});
    stage.Oval({30, 0}, 210, 14, Shadow);
    // The silo comes first because the barn's front, which reaches x = 130, overlaps its left edge
    // at 125.
    stage.Box({125, -200, 205, 0}, {0xE3E7F0, 0xAEB6CC});
    stage.Box({180, -200, 205, 0}, Shadow.Alpha(0.1));
    for (double y = -165; y < 0; y += 36)
        stage.Line({{126, y}, {204, y}}, 2, Shadow);
    stage.Arch({121, -246, 209, -197}, Shaded(stage.MayRecolour({165, -222}, 46, 0x5B7FB8)));

    const Points front = {{-130, 0}, {-130, -130}, {-88, -208}, {0, -250}, {88, -208}, {130, -130}, {130, 0}};
    stage.Polygon(front, Shaded(paint));
    // The board tops follow the two slopes of the roof from just below. At x = 70 the board stops
    // at -212.4, under a roof line of about -216.6; beyond 88, where the roof drops steeply, a
    // flat -160 is low enough for the outermost board at 110.
    for (double x = -110; x < 130; x += 20)
        stage.Line({{x, std::abs(x) > 88 ? -160 : -246 + std::abs(x) * 0.48}, {x, -2}}, 2, Shadow);
    stage.Line({{-142, -116}, {-92, -212}, {0, -256}, {92, -212}, {142, -116}}, 15, 0x5A4660);
    stage.Line({{-131, -116}, {-85, -203}, {0, -244}, {85, -203}, {131, -116}}, 6, Cream);
    stage.Box({-60, -108, 60, 0}, paint.Darker(0.25));
    stage.Line({{-60, -2}, {-60, -108}, {60, -108}, {60, -2}}, 8, Cream);
    stage.Line({{0, -108}, {0, -2}}, 6, Cream);
    for (double side : {-60.0, 60.0})
    {
        // Taken once per door leaf, so either cross can go without the other.
        const auto detail = stage.MayVanish({side / 2, -55}, 56);
        stage.Line({{side, -106}, {0, -3}}, 6, Cream);
        stage.Line({{0, -106}, {side, -3}}, 6, Cream);
    }
    Window(stage, {-22, -192, 22, -146}, Cream);
}

void Windmill(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    // Two areas follow the outline, a wide one for the sails and a narrow one for the tower, so
    // the ground under the sails is left unclaimed.
    stage.Reserve({-110, -310, 110, -90});
    stage.Reserve({-60, -90, 60, 4});
    stage.Oval({}, 80, 10, Shadow);
    stage.Polygon({{-60, 0}, {-36, -185}, {36, -185}, {60, 0}}, {Cream, 0xE3CDB0});
    stage.Polygon({{28, 0}, {16, -185}, {36, -185}, {60, 0}}, Shadow.Alpha(0.1));
    stage.Arch({-43, -228, 43, -180}, Shaded(RoofPaint(stage)));
    Door(stage, {-18, -56, 18, 0});
    Porthole(stage, {0, -100}, 13);
    const Point hub = {0, -196};
    // Steps of 90 from anywhere between 25 and 65 give exactly four sails; 40 gives 40, 130, 220
    // and 310. The range also keeps the sails from standing upright or level.
    const double turn = stage.Between(25, 65);
    for (double angle = turn; angle < 360; angle += 90)
    {
        // Asked before the stage is turned, so the sail's middle has to be worked out with Polar.
        // The cloth's centre is 16 across and 83 up from the hub, which is about 85 away and 11
        // degrees round. The sail itself is then drawn upright and turned into place.
        const Ink cloth = stage.MayDiffer(hub + Polar(angle + 9, 86), 56) ? Ink(0xF0525A) : White;
        const auto turned = stage.Turned(hub, angle);
        stage.Box({0, -330, 32, -228}, cloth, 2);
        // Six rungs, the last at -228 on the cloth's lower edge. The limit of -220 leaves slack,
        // so rounding in the sum of 20.4 steps cannot drop it.
        for (double y = -330; y < -220; y += 20.4)
            stage.Line({{0, y}, {32, y}}, 2, Wood);
        stage.Line({hub, {0, -334}}, 6, DarkWood);
    }
    stage.Disc(hub, 10, Iron);
}

void Lighthouse(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-55, -330, 55, 4});
    const Ink paint = stage.OneOf({0xE8484A, 0xE8484A, 0x3571C9});
    {
        // The beams and glow show after dark only. The braces lift the muting again before the
        // tower is drawn, and drawing the tower later puts it in front of the beams.
        const auto byDay = stage.Muted(!stage.IsDark());
        for (double side : {-330.0, 330.0})
            stage.Polygon({{0, -264}, {side, -310}, {side, -222}}, Lamplight.Alpha(0.22));
        stage.Glow({0, -264}, 90, Lamplight);
    }
    // Half the tower's width at height y, which is negative: 50 at the ground and about 30 at
    // -235. The painted bands use it to meet the sloping sides exactly.
    const auto half = [](double y) { return 50 + y * 0.085; };
    stage.Polygon({{-50, 0}, {-half(-235), -235}, {half(-235), -235}, {50, 0}}, {White, 0xE9E4E6});
    // The tower is five bands of 47 high, and these are the second and fourth. The first runs from
    // -47, where half the width is about 46, to -94, where it is about 42.
    for (double y : {-47.0, -141.0})
        stage.Polygon({{-half(y), y}, {-half(y - 47), y - 47}, {half(y - 47), y - 47}, {half(y), y}},
                      stage.MayRecolour({0, y - 24}, 48, paint));
    stage.Polygon({{24, 0}, {14, -235}, {30, -235}, {50, 0}}, Shadow.Alpha(0.12));
    stage.Arch({-13, -38, 13, 0}, Iron);
    stage.Arch({-8, -130, 8, -104}, Iron);
    stage.Box({-23, -286, 23, -240}, Lamplight);
    stage.Line({{-23, -286}, {-23, -240}, {0, -240}, {0, -286}, {23, -286}, {23, -240}}, 3.5, Iron);
    stage.Box({-42, -243, 42, -232}, Iron, 4);
    stage.Polygon({{-36, -284}, {0, -320}, {36, -284}}, Shaded(paint));
    stage.Disc({0, -322}, 6, Gold);
}

void Castle(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-240, -300, 240, 4});
    // The upper area takes in the middle tower, whose tip is near -403, and the tips of its
    // neighbours, which can reach -321. The corner towers end at about -247 and fit in the lower
    // one.
    stage.Reserve({-120, -420, 120, -300});
    const Ink stone = stage.OneOf({0xF3E3EE, 0xE6E6F5, 0xFBE8CF}),
              roof = stage.OneOf({0x6A7BE0, 0xEE6E9E, 0x9B6BE0, 0x2FAFB0});
    stage.Oval({}, 270, 16, Shadow);
    // The order sets the depth: the three inner towers first, then the wall over their feet, and
    // the corner towers last, over the wall's ends.
    Tower(stage, 0, 290, 42, stone, roof);
    Tower(stage, -92, stage.Between(200, 240), 30, stone, roof);
    Tower(stage, 92, stage.Between(200, 240), 30, stone, roof);
    stage.Box({-190, -112, 190, 0}, Shaded(stone.Darker(0.06)));
    for (double x = -165; x < 160; x += 38)
        stage.Box({x, -130, x + 24, -110}, stone.Lighter(0.1), 2);
    for (const Spot& spot : stage.Spots({-160, -100, 140, -20}, 12))
        stage.Box(Area{0, 0, 22, 10}.Moved(spot.at), Shadow.Alpha(0.09), 2);
    for (double x : {-100.0, 100.0})
    {
        const Ink banner = stage.MayRecolour({x, -70}, 36, 0xF0525A);
        stage.Polygon({{x - 18, -104}, {x + 18, -104}, {x + 18, -52}, {x, -36}, {x - 18, -52}}, banner);
        stage.Star({x, -76}, 11, Cream);
    }
    Door(stage, {-36, -92, 36, 0});
    Tower(stage, -196, 150, 36, stone, roof);
    Tower(stage, 196, 150, 36, stone, roof);
}

void Pagoda(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-125, -350, 125, 4});
    const Ink roof = stage.OneOf({0x44517E, 0x2C7C78});
    stage.Box({-112, -14, 112, 2}, Shaded(0xC5C3D2), 3);
    // The spire starts at -300, and the top roof, which rises to -326, is drawn later and covers
    // its foot.
    stage.Line({{0, -300}, {0, -375}}, 5, Gold);
    stage.Puffs({{{0, -338}, 9}, {{0, -354}, 7}, {{0, -374}, 6}}, Gold);
    // Storeys are drawn from the bottom up and shrink by 17 a side: half widths of 82, 65 and 48.
    // They rise by 98 while a lower roof is 102 high, so each upper storey overlaps the roof
    // beneath it by 4.
    for (double floor = 0; floor < 3; ++floor)
    {
        const double half = 82 - floor * 17, y = -14 - floor * 98, eave = half + 52;
        stage.Box({-half, y - 74, half, y}, Shaded(0xD9463E));
        for (double x : {-half * 0.55, 0.0, half * 0.55})
            stage.Box({x - half * 0.2, y - 50, x + half * 0.2, y - 10}, Lamplight.Lighter(0.55));
        stage.Polygon({{-eave, y - 80},
                       {-half - 14, y - 78},
                       {-half * 0.6, y - (floor < 2 ? 102 : 116)},
                       {half * 0.6, y - (floor < 2 ? 102 : 116)},
                       {half + 14, y - 78},
                       {eave, y - 80},
                       {eave - 22, y - 61},
                       {22 - eave, y - 61}},
                      Shaded(roof));
        stage.Line({{-eave, y - 80}, {22 - eave, y - 61}, {eave - 22, y - 61}, {eave, y - 80}}, 3.5, Gold);
        for (double side : {-1.0, 1.0})
            Lantern(stage, {side * (eave - 20), y - 60}, 0.6, 0xFF8A3D);
    }
}

void Pyramid(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-150, -170, 150, 0});
    // The two faces share the edge from the tip to (60, 8). That corner lies lower than the outer
    // ones, which makes it look nearest.
    stage.Polygon({{-200, 0}, {0, -210}, {60, 8}}, {0xFFDD94, 0xEDB869});
    stage.Polygon({{60, 8}, {0, -210}, {200, -4}}, {0xD19457, 0xBC7C4C});
    // The courses are the base line shrunk towards the tip, where t is 0 at the tip and 1 at the
    // base. At 0.5 the points are (-100, -105), (30, -101) and (100, -107), so the bend stays on
    // the shared edge.
    for (double t = 0.25; t < 1; t += 0.125)
        stage.Line({{-200 * t, -210 * (1 - t)}, {60 * t, -210 + 218 * t}, {200 * t, -210 + 206 * t}}, 2,
                   Shadow.Alpha(0.12));
    const auto detail = stage.MayVanish({-56, -24}, 30);
    stage.Polygon({{-76, 4}, {-68, -48}, {-40, -48}, {-36, 5}}, 0x6B4030);
}

void Igloo(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-120, -125, 120, 6});
    const Ink joint = 0xA5C9EA;
    stage.Oval({}, 145, 14, Shadow);
    Pennant(stage, {0, -116}, 1.2);
    {
        // Together the two clips leave the upper half of the dome. Without them the lower half of
        // the disc would show and the joints would run past the curve. The braces end them before
        // the entrance, which reaches down to 8.
        const auto aboveGround = stage.Inside({-125, -125, 125, 2});
        const auto dome = stage.InsideOval({}, 120, 120);
        stage.Disc({}, 121, {White, 0x9CC3EC});
        // Odd rows shift their uprights by 22, half a block, as in laid brick. The uprights also
        // lean inwards, their upper ends at 0.92 of x, to suggest the curve.
        for (int row = 0; row < 4; ++row)
        {
            const double y = -28.0 * row;
            stage.Line({{-120, y - 28}, {120, y - 28}}, 2.5, joint);
            for (double x = -120 + row % 2 * 22; x < 120; x += 44)
                stage.Line({{x, y}, {x * 0.92, y - 28}}, 2.5, joint);
        }
    }
    stage.Arch({-82, -74, 6, 8}, {White, 0xCFE4F8});
    // Comparing the two answers flips the usual look. With no difference the entrance is lamplit
    // when dark and blue by day; with one it is blue when dark and lit by day.
    stage.Arch({-66, -58, -10, 8},
               stage.MayDiffer({-38, -25}, 38) == stage.IsDark() ? Fill(0x2F4A8A) : Fill(Lamplight));
}

void ToadstoolHouse(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    // One area for the cap and a narrower one for the stem, so the ground under the rim stays
    // free.
    stage.Reserve({-125, -240, 125, -110});
    stage.Reserve({-70, -110, 70, 4});
    stage.Oval({}, 105, 13, Shadow);
    stage.Blob({{-62, -2}, {-68, -50}, {-48, -140}, {48, -140}, {68, -50}, {62, -2}, {0, 5}}, {0xE3C7A5, Cream});
    Door(stage, {-40, -70, 2, 2});
    Porthole(stage, {34, -72}, 15);
    const Ink cap = stage.OneOf({0xE8484A, 0xE8484A, 0x9B6BE0, 0xF58A35});
    stage.Blob({{-132, -130}, {-98, -198}, {0, -246}, {98, -198}, {132, -130}, {0, -116}},
               {cap.Lighter(0.2), cap.Darker(0.15)});
    // The first entry spells out its type, which fixes the type for the plain braces after it. The
    // guard is taken anew on each pass, so spots can go one at a time.
    for (auto [centre, radius] :
         {std::pair{Point{-78, -158}, 21.0}, {{-24, -208}, 23}, {{14, -152}, 19}, {{52, -200}, 15}, {{90, -154}, 18}})
    {
        const auto detail = stage.MayVanish(centre, radius + 2);
        stage.Oval(centre, radius, radius * 0.82, Cream);
    }
}

void BeachHut(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-62, -160, 62, 4});
    const Ink paint = stage.AnyBright();
    stage.Oval({}, 78, 10, Shadow);
    stage.Polygon({{-56, 0}, {-56, -108}, {0, -152}, {56, -108}, {56, 0}}, Cream);
    // Four stripes start at -56, -24, 8 and 40, and their tops follow the gable: at 56 the formula
    // gives about -108, the height of the eaves. None of them crosses x = 0, so a straight top
    // edge never cuts off the peak.
    for (double x = -56; x < 56; x += 32)
        stage.Polygon({{x, 0}, {x, -152 + std::abs(x) * 0.78}, {x + 16, -152 + std::abs(x + 16) * 0.78}, {x + 16, 0}},
                      Shaded(paint));
    stage.Line({{-66, -102}, {0, -155}, {66, -102}}, 11, paint.Darker(0.3));
    Door(stage, {-21, -80, 21, 0});
    Porthole(stage, {0, -112}, 10);
}

// Fills the stretch from left to right with houses of random width. A house is started wherever x
// is still short of right, so the last one may run past it. The scale has to be well above zero,
// because the loop ends only if 2 * half * scale - 1 moves x forward.
void Terrace(Stage& stage, double left, double right, double base, double scale)
{
    for (double x = left; x < right;)
    {
        const double half = stage.Between(78, 98);
        const auto placed = stage.At({x + half * scale, base}, scale);
        Townhouse(stage, half, WallPaint(stage));
        // Stepping 1 less than the width makes neighbours overlap slightly, so no gap shows
        // between them. At scale 1 a half of 80 moves x on by 159.
        x += 2 * half * scale - 1;
    }
}

void CitySkyline(Stage& stage, double base, double height, Ink ink)
{
    const Ink pane = stage.IsDark() ? Lamplight.Alpha(0.7) : White.Alpha(0.4);
    // The spots are the towers' top left corners, so heights run from 0.4 of height up to the
    // whole of it.
    for (const Spot& spot : stage.Spots({-40, base - height, PictureWidth, base - height * 0.4}, 19))
    {
        const Area tower = {std::round(spot.at.x), std::round(spot.at.y), std::round(spot.at.x + 76 * spot.scale),
                            base};
        // Shorter towers are darker: the tallest gets 0 and one of 0.4 height gets 0.096. The
        // height must not be zero, since it is the divisor.
        const Ink wall = ink.Darker((spot.at.y - base + height) / height * 0.16);
        stage.Box(tower, wall);
        if (spot.pick % 3 == 0)
            stage.Polygon({{tower.left + 12, tower.top + 1},
                           {tower.Centre().x, tower.top - 44},
                           {tower.right - 12, tower.top + 1}},
                          wall);
        // The limits keep a 9 by 13 pane more than 7 away from the right side and the base. A
        // tower 76 wide gets columns at 10, 29 and 48, and about two panes in three are drawn.
        for (double y = tower.top + 14; y < base - 20; y += 26)
            for (double x = tower.left + 10; x < tower.right - 16; x += 19)
                if (stage.Chance(0.65))
                    stage.Box({x, y, x + 9, y + 13}, pane);
    }
}

} // namespace pelmora::sample
