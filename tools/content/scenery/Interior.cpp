/*
 * Paints the insides of rooms on a Stage: a wall and floor, then windows, furniture and ornaments
 * in front of them. Later shapes cover earlier ones, so the order of the calls, within a function
 * and between functions, decides what is seen. Windows and paintings share one little landscape,
 * the bookcase fills its shelves from a row of books, and the fridge carries a painting. Sizes and
 * colours that vary are asked of the stage. What At, Turned, Inside, Muted and MayVanish return is
 * held in a local whose scope marks the shapes it applies to.
 */
#include "scenery/Interior.h"

#include "scenery/Outings.h"
#include "scenery/Plants.h"
#include "scenery/Sky.h"

namespace pelmora::sample
{

namespace
{

// The floors call this last, so that the board and the shadow fading out 46 below it lie on top of
// the finished floor.
void Skirting(Stage& stage, double floor)
{
    stage.Box({0, floor, PictureWidth, floor + 46}, {Shadow.Alpha(0.22), Shadow.Alpha(0)});
    stage.Box({0, floor - 24, PictureWidth, floor}, {White, 0xE6DFDA});
}

/// A little landscape, for windows and paintings.
void View(Stage& stage, Area area, bool night)
{
    const auto clipped = stage.Inside(area);
    // From here on the view is 100 high whatever the size of `area`. An area of 200 by 160 gives a
    // scale of 1.6 and a width of 125, so heights are plain numbers and positions across are
    // shares of `width`. The height must not be zero, since it divides.
    const auto placed = stage.At({area.left, area.top}, area.Height() / 100);
    const double width = area.Width() / area.Height() * 100;
    stage.Box({0, 0, width, 100}, night ? Fill(0x1E2668, 0x6A68C0) : Fill(0x62B8F5, 0xDDF4FC));
    {
        // By day the loop still runs and only its drawing is muted, so the stage is asked for the
        // same spots by day and by night.
        const auto byDay = stage.Muted(!night);
        for (const Spot& spot : stage.Spots({0, 4, width, 55}, 12))
            stage.Star(spot.at, 2 * spot.scale, Cream, 4);
    }
    {
        const auto detail = stage.MayVanish({width * 0.66, 24}, 13);
        stage.Disc({width * 0.66, 24}, 12, night ? Cream : Gold);
    }
    Cloud(stage, {width * 0.32, 42}, 0.2, night ? Fill(0x7C80CC) : Fill(White));
    const Ink grass = night ? Ink(0x35608E) : Ink(0x7CCB5A);
    stage.Mound({{0, 72}, {width * 0.3, 62}, {width * 0.7, 74}, {width, 66}}, 100, grass.Lighter(0.25));
    stage.Mound({{0, 80}, {width * 0.35, 86}, {width * 0.75, 77}, {width, 82}}, 100, grass);
    const auto detail = stage.MayVanish({width * 0.3, 74}, 17);
    stage.Line({{width * 0.3, 90}, {width * 0.3, 74}}, 3, DarkWood);
    stage.Puffs({{{width * 0.3 - 6, 73}, 7}, {{width * 0.3, 66}, 8}, {{width * 0.3 + 6, 73}, 7}}, grass.Darker(0.3));
}

/// Answers where the row ends.
double Books(Stage& stage, Point at, int count)
{
    for (int i = 0; i < count; ++i)
    {
        // The book stands on `at` and rises to negative y. Braces evaluate from left to right, so
        // the height is asked for before the thickness; swapping them would change the picture.
        const Area book = Area{0, -stage.Between(62, 88), stage.Between(17, 26), 0}.Moved(at);
        const Ink cover = stage.AnyBright().Darker(0.1);
        const auto detail = stage.MayVanish(book.Centre(), book.Height() / 2);
        stage.Box(book, cover, 3);
        stage.Box({book.left + 3, book.top + 10, book.right - 3, book.top + 15}, Cream.Alpha(0.85));
        stage.Box({book.left + 3, book.bottom - 16, book.right - 3, book.bottom - 13}, Cream.Alpha(0.85));
        // One unit parts neighbouring books. The same value is the answer at the end, and with a
        // count of zero the row ends where it began.
        at.x = book.right + 1;
    }
    return at.x;
}

void Cushion(Stage& stage, Point centre, double lean)
{
    const Ink ink = stage.MayRecolour(centre, 48, stage.AnyBright().Lighter(0.2));
    const auto turned = stage.Turned(centre, lean);
    stage.Box(Area::Around(centre, 38), Shaded(ink), 15);
    stage.Star(centre, 17, Cream.Alpha(0.85));
}

} // namespace

// Goes before the floor: the paper runs 2 below the floor line, and the floor and its skirting
// then cover the overlap.
void Wallpaper(Stage& stage, double floor, Ink ink)
{
    stage.Box({0, 0, PictureWidth, floor + 2}, {ink.Darker(0.04), ink.Lighter(0.25)});
    const Ink print = White.Alpha(0.36);
    // Chosen once for the whole wall: 0 gives stripes, 1 dots and 2 four-pointed stars.
    const int pattern = stage.Below(3);
    for (int column = 0; column * 56 < PictureWidth + 56; ++column)
    {
        const double x = column * 56.0;
        if (pattern == 0)
            stage.Box({x, 0, x + 26, floor}, print.Alpha(0.25));
        // Odd columns start 36 lower, half the step of 72, which staggers the print: column 0 has
        // marks at 20, 92 and 164, column 1 at 56 and 128. For stripes the condition fails at
        // once, so no marks are added.
        for (double y = 20 + column % 2 * 36; y < floor && pattern != 0; y += 72)
            if (pattern == 1)
                stage.Disc({x, y}, 6.5, print);
            else
                stage.Star({x, y}, 14, print, 4);
    }
}

// The grout is laid as one sheet and shows through the gap of 3 that each tile leaves. Tiles may
// overhang the area, as the clipping cuts them off at its edge. Both `width` and `height` must be
// above zero, or the loops would not advance.
void Tiles(Stage& stage, Area area, double width, double height, Ink ink, Ink grout)
{
    const auto clipped = stage.Inside(area);
    stage.Box(area, grout);
    bool offset = false;
    // Every second row starts half a tile further left, as in brickwork, so its first tile is cut
    // by the left edge.
    for (double y = area.top + 2; y < area.bottom; y += height, offset = !offset)
        for (double x = area.left - (offset ? width / 2 : 0); x < area.right; x += width)
            stage.Box({x, y, x + width - 3, y + height - 3}, ink.Lighter(stage.Between(0, 0.22)));
}

// Boards grow deeper towards the viewer. The old depth is added to `y` before it grows by 4, so
// rows begin at `top`, then 24, 52 and 84 below it.
void Floorboards(Stage& stage, double top, Ink wood)
{
    // From a little above the line, under the skirting, so that a floor line between two rows leaves no seam.
    stage.Box({0, top - 2, PictureWidth, PictureHeight}, wood.Darker(0.2));
    for (double y = top, depth = 24; y < PictureHeight; y += depth, depth += 4)
        for (double x = -stage.Below(300); x < PictureWidth;)
        {
            // The inner loop has no step of its own and moves on by this length. The 240 ensures
            // that it ends.
            const double length = 240 + stage.Below(200);
            stage.Box({x, y, x + length - 2, y + depth - 2}, wood.Lighter(stage.Between(0, 0.18)));
            stage.Leaf({x + 40, y + depth * 0.5}, {x + length * 0.6, y + depth * 0.45}, 2.5, Shadow.Alpha(0.08));
            x += length;
        }
    Skirting(stage, top);
}

void CheckedFloor(Stage& stage, double top, Ink light, Ink dark)
{
    stage.Box({0, top, PictureWidth, PictureHeight}, light);
    // Lines between columns fan out from the middle of the picture. A column is 84 wide at the
    // floor line and 104 wide 100 below it. Rows share these corners, so the squares meet without
    // gaps.
    const auto corner = [&](int column, double y) {
        return Point{PictureWidth / 2 + column * (84 + (y - top) * 0.2), y};
    };
    int row = 0;
    // Only dark squares are drawn, the light ones being the sheet beneath. Odd rows start one
    // column later, which makes the chequer. Ten columns to each side reach 840 from the middle at
    // the floor line, so a picture wider than 1680 would need more.
    for (double y = top, depth = 30; y < PictureHeight; y += depth, depth += 8, ++row)
        for (int column = -10 + row % 2; column < 10; column += 2)
            stage.Polygon(
                {corner(column, y), corner(column + 1, y), corner(column + 1, y + depth), corner(column, y + depth)},
                dark);
    Skirting(stage, top);
}

void Rug(Stage& stage, Point centre, double radiusX, double radiusY)
{
    const Ink ink = stage.OneOf({0x6FB7D9, 0xE88C8C, 0x8FCB9B, 0xB39BE0});
    stage.Oval(centre + Point{0, 5}, radiusX + 3, radiusY + 2, Shadow);
    stage.Oval(centre, radiusX, radiusY, ink);
    stage.Oval(centre, radiusX * 0.72, radiusY * 0.72, ink.Lighter(0.4));
    stage.Oval(centre, radiusX * 0.4, radiusY * 0.4, ink.Lighter(0.15));
    // Taking x from one radius and y from the other puts the 36 dots on an ellipse. The factor
    // 0.86 lies halfway between the inner oval at 0.72 and the rim at 1.
    for (double angle = 0; angle < 360; angle += 10)
        stage.Oval(centre + Point{Polar(angle, radiusX * 0.86).x, Polar(angle, radiusY * 0.86).y}, 9, 4, Cream);
}

// Works from the back forwards: frame, view, glazing bar and sill, then curtains and rail, and
// last the things on the sill, which therefore stand in front of the curtains.
void RoomWindow(Stage& stage, Area area, std::string_view onSill)
{
    const double middle = area.Centre().x;
    stage.Reserve(area.Grown(36));
    stage.Box(area.Grown(14).Moved({3, 5}), Shadow, 6);
    stage.Box(area.Grown(14), White, 6);
    View(stage, area, stage.Chance(0.3));
    stage.Line({{middle, area.top}, {middle, area.bottom}}, 8, White);
    stage.Box({area.left - 30, area.bottom + 2, area.right + 30, area.bottom + 20}, {White, 0xDDD6D6}, 5);

    const Ink cloth = stage.AnyBright().Lighter(0.15);
    // The curtain is gathered 62% of the way down. Its outline also has a point 70 above the tie,
    // which must stay below the rail at `area.top - 26`, so the window should be taller than about
    // 71.
    const double tie = area.top + area.Height() * 0.62;
    for (double side : {-1.0, 1.0})
    {
        // One set of points serves both curtains, as the negative scale mirrors the second. The
        // point at x = 58 lands at `area.left + 58` or `area.right - 58`. The origin stays at y =
        // 0, so heights are still those of the caller.
        const auto edge = stage.At({side > 0 ? area.left : area.right, 0}, side);
        stage.Polygon({{-40, area.top - 26},
                       {58, area.top - 26},
                       {44, tie - 70},
                       {20, tie - 24},
                       {-4, tie},
                       {10, area.bottom},
                       {-40, area.bottom}},
                      Shaded(cloth));
        for (double fold : {-18.0, 6.0, 30.0})
            stage.Curve({{fold, area.top - 20},
                         {fold * 0.7 - 4, tie - 70},
                         {fold * 0.25 - 22, tie},
                         {fold * 0.5 - 18, area.bottom - 4}},
                        3, Shadow.Alpha(0.12));
        stage.Line({{-38, tie}, {-4, tie}}, 10, Gold);
    }
    stage.Line({{area.left - 52, area.top - 26}, {area.right + 52, area.top - 26}}, 9, DarkWood);
    stage.Arrange(area.left + 10, area.right - 10, area.bottom + 6, onSill);
}

void Shelf(Stage& stage, double left, double right, double y, std::string_view things)
{
    stage.Reserve({left, y - 90, right, y + 40});
    stage.Box({left + 6, y + 12, right - 2, y + 34}, {Shadow, Shadow.Alpha(0)});
    // Each bracket is 12 wide, so 34 from the left and 46 from the right leave both equally far
    // from their ends. The board comes afterwards and covers their tops.
    for (double x : {left + 34, right - 46})
        stage.Polygon({{x, y}, {x + 12, y}, {x + 12, y + 30}, {x, y + 42}}, DarkWood);
    stage.Box({left, y - 2, right, y + 15}, Shaded(Wood.Lighter(0.15)), 5);
    stage.Arrange(left + 4, right - 4, y, things);
}

void Bookcase(Stage& stage, Area area, int shelves, Ink wood, std::string_view things)
{
    stage.Reserve(area.Grown(6));
    stage.Box(area.Moved({8, 6}), Shadow, 8);
    stage.Box(area, Shaded(wood), 8);
    // The 16 taken off is the plank below the last bay; each bay also starts 16 below its
    // division. A case 316 high with three shelves has a pitch of 100 and bays of 84. Books can be
    // 88 high, so a pitch of 104 or more gives them room.
    const double height = (area.Height() - 16) / shelves;
    for (int i = 0; i < shelves; ++i)
    {
        const Area bay = {area.left + 15, area.top + 16 + i * height, area.right - 15, area.top + (i + 1) * height};
        stage.Box(bay, {wood.Darker(0.5), wood.Darker(0.24)}, 3);
        const int books = 3 + stage.Below(3);
        // Odd shelves are mirrored from their right edge, so books gather at alternate ends while
        // the x values below stay the same. Books runs as an argument, so the row is drawn first
        // and its end is where the things begin.
        const auto fromEitherEnd = i % 2 ? stage.At({bay.right, 0}, -1) : stage.At({bay.left, 0});
        stage.Arrange(Books(stage, {4, bay.bottom}, books), bay.Width(), bay.bottom + 1, things);
    }
}

void Jars(Stage& stage, Point at, int count)
{
    for (int i = 0; i < count; ++i)
    {
        // Jars are 48 wide and set 56 apart, which leaves gaps of 8. Four of them take 3 * 56 + 48
        // = 216 from `at.x`.
        const Area jar = Area{0, -stage.Between(56, 80), 48, 0}.Moved(at + Point{i * 56.0, 0});
        const Ink filling = stage.MayRecolour(jar.Centre(), 40, stage.AnyBright());
        stage.Box(jar, Ink(0xE9F7FB).Alpha(0.85), 11);
        stage.Box({jar.left + 3, jar.top + 16, jar.right - 3, jar.bottom - 3}, Shaded(filling), 9);
        stage.Box({jar.left + 5, jar.top - 9, jar.right - 5, jar.top + 3}, DarkWood, 4);
        stage.Oval(jar.Centre() + Point{0, 8}, 13, 9, Cream);
        stage.Line({{jar.left + 8, jar.top + 14}, {jar.left + 8, jar.bottom - 14}}, 3, White.Alpha(0.55));
    }
}

// `y` is the lower rim of the shade. The bulb reaches from y - 13 to y + 17 and is drawn before
// the shade, which hides its upper part. The cord ends inside the shade at y - 40, so no gap
// shows.
void PendantLamp(Stage& stage, double x, double y)
{
    stage.Reserve({x - 50, 0, x + 50, y + 16});
    stage.Glow({x, y + 14}, 125, Lamplight.Alpha(0.6));
    stage.Line({{x, 0}, {x, y - 40}}, 3.5, Iron);
    stage.Disc({x, y + 2}, 15, Lamplight.Lighter(0.7));
    stage.Arch({x - 46, y - 48, x + 46, y}, Shaded(stage.MayRecolour({x, y - 24}, 48, stage.AnyBright())));
    stage.Box({x - 9, y - 58, x + 9, y - 45}, Iron, 3);
}

void Clock(Stage& stage, Point centre, double radius)
{
    // The face is drawn with a radius of 50 and scaled to fit: a radius of 25 gives a scale of
    // 0.5.
    const auto placed = stage.At(centre, radius / 50);
    stage.Reserve(Area::Around({}, 52));
    stage.Disc({3, 5}, 50, Shadow);
    stage.Disc({}, 50, Shaded(stage.MayRecolour({}, 51, stage.AnyBright())));
    stage.Disc({}, 40, White);
    for (double angle = 0; angle < 360; angle += 30)
        stage.Disc(Polar(angle, 33), 2, Iron);
    // One angle sets both hands, so they show a time that can occur. With the hour hand 45 degrees
    // past twelve, the other is at 540, which is half a turn: half past one. One bent line through
    // the centre draws the two.
    const double time = stage.Between(0, 360);
    stage.Line({Polar(time, 19), {}, Polar(time * 12, 28)}, 4.5, Iron);
}

void Painting(Stage& stage, Area area)
{
    stage.Reserve(area.Grown(8));
    stage.Box(area.Moved({3, 6}), Shadow, 4);
    stage.Box(area, Shaded(stage.MayRecolour(area.Centre(), std::max(area.Width(), area.Height()) / 2, 0xD9A03F)), 4);
    // The inset leaves a frame 11 wide. The area must be more than 22 high, because View divides
    // by the height it is given.
    View(stage, area.Grown(-11), stage.Chance(0.4));
}

void Cupboards(Stage& stage, Area area, Ink paint)
{
    stage.Reserve(area);
    stage.Box({area.left, area.bottom - 4, area.right, area.bottom + 22}, {Shadow.Alpha(0.3), Shadow.Alpha(0)});
    stage.Box(area, paint.Darker(0.16));
    // One door for each full 125 of width, but at least one, which also keeps the division below
    // from being by zero. A width of 400 gives three doors of about 133, and a width of 100 gives
    // one.
    const int doors = std::max(1, int(area.Width() / 125));
    const double width = area.Width() / doors;
    for (int i = 0; i < doors; ++i)
    {
        // The fixed insets for worktop, drawer and plinth add up to 90, so the area must be higher
        // than that for a door to have any height.
        const Area door = {area.left + i * width + 5, area.top + 76, area.left + (i + 1) * width - 5, area.bottom - 14};
        const Area drawer = {door.left, area.top + 28, door.right, area.top + 68};
        stage.Box(drawer, Shaded(stage.MayRecolour(drawer.Centre(), width / 2, paint)), 5);
        stage.Line({drawer.Centre() - Point{18, 0}, drawer.Centre() + Point{18, 0}}, 7, Cream);
        stage.Box(door, Shaded(paint), 5);
        stage.Box(door.Grown(-17), paint.Darker(0.07), 4);
        // Knobs sit on the right of even doors and on the left of odd ones, so doors pair up with
        // their knobs together.
        stage.Disc({i % 2 ? door.left + 10 : door.right - 10, door.top + 28}, 6, Cream);
    }
    stage.Box({area.left - 8, area.top - 4, area.right + 8, area.top + 20}, {0xF2D2A2, Wood.Lighter(0.15)}, 5);
}

void Stove(Stage& stage, Area area)
{
    const double middle = area.Centre().x;
    stage.Reserve({area.left, 0, area.right, area.bottom});
    stage.Box({middle - 42, 0, middle + 42, area.top - 290}, {0xAEB6CC, 0xD9DEEA});
    // The hood starts 1 above the end of the flue, so the two overlap and no seam shows.
    stage.Polygon({{middle - 42, area.top - 291},
                   {middle + 42, area.top - 291},
                   {area.right, area.top - 220},
                   {area.left, area.top - 220}},
                  {0xE9ECF5, 0xAEB6CC});
    stage.Box({area.left - 4, area.top - 222, area.right + 4, area.top - 204}, 0x8E97B3, 4);
    stage.Box(area, {White, 0xCDD2E2}, 6);
    stage.Box({area.left - 2, area.top - 6, area.right + 2, area.top + 10}, Iron, 4);
    // The step spreads four knobs from 34 inside one edge to 34 inside the other: a stove 212 wide
    // has them at 34, 82, 130 and 178. The looser limit of 20 keeps rounding from losing the last.
    // Below a width of 110 a fifth would fit, and at 68 the step is zero and the loop would not
    // end.
    for (double x = area.left + 34; x < area.right - 20; x += (area.Width() - 68) / 3)
    {
        const auto detail = stage.MayVanish({x, area.top + 38}, 19);
        stage.Disc({x, area.top + 38}, 17, 0xF0525A);
        stage.Line({{x, area.top + 27}, {x, area.top + 38}}, 4, White);
    }
    const Area oven = {area.left + 18, area.top + 72, area.right - 18, area.bottom - 22};
    stage.Box(oven, Iron, 12);
    stage.Box(oven.Grown(-10), {0xC9602F, 0xFFC869}, 8);
    stage.Put({middle, oven.bottom - 16}, "🥧84 🍞76 🍗70");
}

void Table(Stage& stage, Area top, double floor)
{
    const Ink cloth = stage.AnyBright();
    const Area hem = {top.left - 50, top.bottom + 12, top.right + 50, top.bottom + 58};
    stage.Oval({top.Centre().x, floor}, hem.Width() * 0.54, 22, Shadow);
    for (double x : {hem.left + 30, hem.right - 54})
        stage.Box({x, hem.top, x + 24, floor}, {DarkWood, Wood}, 5);
    // The cloth widens from the back edge to the hem, which makes the top look seen from above. It
    // comes after the legs and covers their upper ends.
    stage.Polygon(
        {{top.left - 10, top.top - 26}, {top.right + 10, top.top - 26}, {hem.right, hem.top}, {hem.left, hem.top}},
        {0xF2EBE3, White});
    stage.Box(hem, 0xEFE8E6);
    const double width = hem.Width() / 13;
    for (int i = 0; i < 13; ++i)
    {
        const Point scallop = {hem.left + (i + 0.5) * width, hem.bottom};
        // The centres lie on the lower edge of the hem, so half of each oval hangs below it. A top
        // 550 wide has a hem of 650 and thirteen scallops of 50.
        stage.Oval(scallop, width / 2, 20, stage.MayRecolour(scallop, width / 2, cloth));
    }
    stage.Line({{hem.left + 2, hem.top + 12}, {hem.right - 2, hem.top + 12}}, 4, cloth.Alpha(0.6));
}

void Sofa(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-235, -225, 235, 6});
    const Ink cloth = stage.OneOf({0x3FA7A0, 0xE07A5F, 0x6C7BD6, 0xE3AE42});
    stage.Oval({}, 260, 17, Shadow);
    for (double x : {-196.0, 196.0})
        stage.Line({{x, -30}, {x * 1.03, -2}}, 15, DarkWood);
    for (double x : {-200.0, 0.0})
        stage.Box({x, -222, x + 200, -80}, Shaded(cloth.Darker(0.08)), 36);
    stage.Box({-210, -70, 210, -22}, cloth.Darker(0.2), 12);
    for (double x : {-186.0, 0.0})
        stage.Box({x, -108, x + 186, -58}, Shaded(cloth.Lighter(0.15)), 20);
    Cushion(stage, {-138, -140}, -12);
    Cushion(stage, {138, -140}, 14);
    // The arms come after the seats, whose outer ends at -186 and 186 they overlap by 4.
    for (double x : {-238.0, 182.0})
        stage.Box({x, -150, x + 56, -22}, Shaded(cloth), 26);
    stage.Put({0, -92}, "🐈110 🐕110 🧸100");
}

void Bed(Stage& stage, Point at)
{
    const auto placed = stage.At(at);
    stage.Reserve({-225, -230, 225, 6});
    stage.Oval({}, 250, 16, Shadow);
    stage.Box({-226, -226, -198, 0}, Shaded(Wood), 12);
    stage.Disc({-212, -232}, 19, Shaded(Wood.Lighter(0.2)));
    stage.Box({-200, -66, 200, -30}, Wood);
    stage.Box({-198, -122, 200, -62}, {White, 0xE2E0EE}, 16);
    stage.Box({-196, -162, -86, -114}, Shaded(stage.MayRecolour({-141, -138}, 58, 0xFFE9A8)), 23);
    int colour = stage.Below(8);
    // Two rows of five patches. Each is 1 wider and higher than its step of 56 or 46, so
    // neighbours overlap and the mattress does not show between them. Colours run on from a chance
    // start, so `colour` passes 7 before the quilt is done.
    for (double y : {-132.0, -86.0})
        for (double x = -84; x < 190; x += 56)
            stage.Box({x, y, x + 57, y + 47}, stage.MayRecolour({x + 28, y + 23}, 30, Bright(colour++).Lighter(0.3)),
                      5);
    // The white turnover hides the ragged left edge of the quilt, and the foot post drawn next
    // covers its right end.
    stage.Box({-98, -136, -72, -38}, White, 10);
    stage.Box({196, -156, 224, 0}, Shaded(Wood), 12);
    stage.Disc({210, -162}, 19, Shaded(Wood.Lighter(0.2)));
    stage.Arrange(-60, 190, -126, "🧸100* 🐈96 🐇84 📖70");
}

void Fireplace(Stage& stage, Point at)
{
    const auto placed = stage.At(at);
    stage.Reserve({-175, -280, 175, 16});
    // Tiles holds its clipping only while it runs, so the hearth and mantel below, both wider than
    // the surround, are drawn whole.
    Tiles(stage, {-155, -260, 155, 0}, 52, 26, 0xC96B52, 0xE9CDB8);
    stage.Arch({-98, -196, 98, 0}, Cream.Darker(0.1));
    stage.Arch({-86, -184, 86, 0}, {0x2A1C30, 0x6B3030});
    Campfire(stage, {0, -14}, 1.1);
    stage.Box({-176, -2, 176, 18}, Shaded(0xB8B2C2), 5);
    stage.Box({-180, -280, 180, -254}, Shaded(DarkWood.Lighter(0.15)), 6);
}

void PottedPlant(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-50, -180, 50, 4});
    stage.Oval({}, 52, 9, Shadow);
    Fern(stage, {0, -66}, 0.85, 0x35A05A);
    // Pot and rim share this ink, so a recolouring changes both together. They follow the fern and
    // cover its foot at -66.
    const Ink pot = stage.MayRecolour({0, -36}, 46, stage.OneOf({0xD9774A, 0x5B9BD9, 0xE88CA8}));
    stage.Polygon({{-38, -62}, {38, -62}, {28, 0}, {-28, 0}}, Shaded(pot));
    stage.Box({-44, -74, 44, -56}, pot.Lighter(0.15), 5);
}

void ToyBlocks(Stage& stage, Point at)
{
    const auto placed = stage.At(at);
    stage.Reserve({-80, -140, 80, 4});
    stage.Oval({}, 92, 10, Shadow);
    int colour = stage.Below(8);
    for (Point centre : {Point{-52, -24}, {0, -24}, {52, -24}, {-27, -73}, {25, -73}, {0, -122}})
    {
        stage.Box(Area::Around(centre, 24), Shaded(stage.MayRecolour(centre, 26, Bright(colour++))), 6);
        // `colour` has already moved on for the next block, so stars take 4, 5 or 6 points in
        // turn.
        stage.Star(centre, 14, Cream, 4 + colour % 3);
    }
}

void ChristmasTree(Stage& stage, Point at, double scale)
{
    // The pine is drawn before At is in force and so gets the caller's coordinates and the full
    // scale; moved below that line, it would be scaled twice. It is raised by 40 units of the tree
    // so that the tub covers its foot.
    Pine(stage, at + Point{0, -40 * scale}, scale, 0x2F9468);
    const auto placed = stage.At(at, scale);
    stage.Reserve({-75, -240, 75, 4});
    stage.Polygon({{-34, -44}, {34, -44}, {26, 0}, {-26, 0}}, Shaded(0xE8484A));
    for (int i = 0; i < 9; ++i)
    {
        // The division is between integers, so the baubles fall into tiers 0, 1 and 2 of three
        // each. The outer ones stand 52, 38 and 24 from the middle as the tiers rise from -80 to
        // -168.
        const double tier = i / 3, x = (i % 3 - 1) * (52 - tier * 14), y = -80 - tier * 44;
        stage.Disc({x, y}, 7, Bright(i).Glowing());
    }
    const auto top = stage.MayVanish({0, -236}, 20);
    stage.Star({0, -236}, 18, Gold.Glowing());
}

void Fridge(Stage& stage, Area area)
{
    stage.Reserve(area);
    const Ink enamel = stage.OneOf({0xF28C82, 0x9CDCCB, 0xFBEFD5, 0x9CC8F2});
    // The upper door takes 34% of the height. Its handle starts 78 above the seam, so the fridge
    // should be at least 230 high, and the painting needs 132 below the seam.
    const double seam = area.top + area.Height() * 0.34;
    stage.Box(area.Moved({8, 6}), Shadow, 26);
    stage.Box(area, enamel.Darker(0.2), 26);
    stage.Box({area.left, area.top, area.right, seam - 3}, Shaded(enamel), 22);
    stage.Box({area.left, seam + 3, area.right, area.bottom - 14}, Shaded(enamel), 22);
    for (double y : {seam - 78, seam + 28})
        stage.Line({{area.left + 24, y}, {area.left + 24, y + 52}}, 10, White);
    {
        const Point magnet = {area.Centre().x + 14, area.top + 70};
        const auto detail = stage.MayVanish(magnet, 28);
        stage.Star(magnet, 27, 0x5B5FD6);
    }
    Painting(stage, Area{-38, 44, 62, 132}.Moved({area.Centre().x, seam}));
}

void PanRail(Stage& stage, double left, double right, double y)
{
    stage.Line({{left, y}, {right, y}}, 7, Iron);
    for (double x = left + 34; x < right - 20; x += 68)
    {
        const double radius = stage.Between(17, 31), drop = stage.Between(58, 80);
        const Ink metal = stage.OneOf({0xD9824A, 0xF0525A, 0x5B6690, 0x3FA7C8});
        // The circle spans 112 down from the rail, which holds the longest pan: a drop of 80 and a
        // radius of 31 make 111. Two of the widest pans take 62 of the 68 between hooks, so they
        // do not touch.
        const auto detail = stage.MayVanish({x, y + 56}, 56);
        stage.Line({{x, y}, {x, y + drop}}, 8, DarkWood);
        stage.Disc({x, y + drop}, radius, metal.Darker(0.15));
        stage.Disc({x, y + drop}, radius - 5, Shaded(metal.Lighter(0.15)));
    }
}

} // namespace pelmora::sample
