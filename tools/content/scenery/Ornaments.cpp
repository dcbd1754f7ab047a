/*
 * Draws the smaller dressing of a scene: cloth, lights, seats, fences and the like. Most take a
 * point and a scale, enter local units through `stage.At` and paint from shadow to highlights;
 * Awning, Paving and the two garlands work in the caller's coordinates. The garlands share Cord,
 * which draws the string first and hands back the points to hang things from. A result of
 * `MayVanish` covers what is drawn while its local lives, so inside a loop it stands for one flag
 * or picket, and at function level for the rest of the ornament.
 */
#include "scenery/Ornaments.h"

namespace pelmora::sample
{

namespace
{

/// Draws a slack cord, and answers points along it about `step` apart.
Points Cord(Stage& stage, Point from, Point to, double sag, double step)
{
    // The ends must be at least `step` apart, so that `count` is 1 or more and can divide below.
    // Rounding down widens the spacing a little: a length of 500 with a step of 54 gives 9 parts
    // of about 55.6, and so 10 points.
    const int count = int((to - from).Length() / step);
    Points points;
    for (int i = 0; i <= count; ++i)
    {
        // 4t(1 - t) is 0 at both ends and 1 in the middle, so `sag` is the drop at the lowest part
        // of a level cord; at a quarter of the way it is 0.75 of that.
        const double t = double(i) / count;
        points.push_back(from + (to - from) * t + Point{0, sag * 4 * t * (1 - t)});
    }
    stage.Curve(points, 2.5, Iron.Alpha(0.8));
    for (Point point : points)
        stage.Reserve(Area{-step / 2, 0, step / 2, 40}.Moved(point));
    return points;
}

} // namespace

void Awning(Stage& stage, Area area, Ink ink)
{
    // Setting the lowest bit makes the count odd and at least 1, so both outer stripes take the
    // ink. An awning of 600 by 100 gives 8, which becomes 9 stripes of about 66.7.
    const int stripes = int(area.Width() / (area.Height() * 0.7)) | 1;
    const double width = area.Width() / stripes, flare = area.Height() * 0.22;
    stage.Box({area.left, area.bottom, area.right, area.bottom + width * 0.8}, {Shadow.Alpha(0.3), Shadow.Alpha(0)});
    for (int i = 0; i < stripes; ++i)
    {
        // The hem is wider than the top by `flare` on both sides, shared among the stripes: at 600
        // by 100 the flare is 22, so nine hems of about 71.6 make 644.
        const double top = area.left + i * width, hemWidth = width + 2 * flare / stripes;
        const double hem = area.left - flare + i * hemWidth;
        // Each inked stripe asks for its own colour. The circle runs from the top of the awning to
        // half a stripe below its hem, which takes in the scallop: about 33 against a hang of 30
        // in the example above.
        const Ink stripe = i % 2 ? Cream
                                 : stage.MayRecolour({top + width / 2, area.Centre().y + width / 4},
                                                     (area.Height() + width / 2) / 2, ink);
        // The scallop goes first, so that the stripe hides its upper half. The extra 0.5 in the
        // polygon laps under the next stripe and closes the seam.
        stage.Oval({hem + hemWidth / 2, area.bottom}, hemWidth / 2, hemWidth * 0.42, stripe.Darker(0.07));
        stage.Polygon(
            {{top, area.top}, {top + width + 0.5, area.top}, {hem + hemWidth + 0.5, area.bottom}, {hem, area.bottom}},
            {stripe.Darker(0.1), stripe.Lighter(0.1)});
    }
}

void Bunting(Stage& stage, Point from, Point to, double sag)
{
    const Points cord = Cord(stage, from, to, sag, 54);
    int colour = stage.Below(8);
    // Flags hang between neighbouring points, so there is one fewer than the points. Each spans
    // 0.86 of its gap. `colour` moves on whether or not a flag vanishes, so the others keep their
    // colours.
    for (size_t i = 1; i < cord.size(); ++i)
    {
        const Point step = cord[i] - cord[i - 1], middle = cord[i - 1] + step * 0.5;
        const auto detail = stage.MayVanish(middle + Point{0, 24}, 30);
        stage.Polygon({middle - step * 0.43, middle + step * 0.43, middle + Point{0, 54}}, Shaded(Bright(colour++)));
    }
}

void StringLights(Stage& stage, Point from, Point to, double sag)
{
    int colour = stage.Below(8);
    // Cord runs once, before the first turn, so the string lies behind the bulbs.
    for (Point hook : Cord(stage, from, to, sag, 52))
    {
        const Ink bulb = Bright(colour++).Lighter(0.3).Glowing();
        stage.Glow(hook + Point{0, 15}, 28, bulb.Alpha(0.65));
        stage.Oval(hook + Point{0, 15}, 7.5, 10, {bulb.Lighter(0.6), bulb});
        stage.Box(Area{-4, -1, 4, 7}.Moved(hook), Iron, 2);
    }
}

void Pennant(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    const Ink ink = stage.AnyBright();
    stage.Line({{}, {0, -46}}, 3, Iron);
    // Mirrors the cloth about the pole, whose x is 0 and so stays put.
    const double side = stage.MayDiffer({0, -32}, 48) ? -1 : 1;
    stage.Polygon({{0, -47}, {side * 22, -44}, {side * 48, -32}, {side * 22, -22}, {0, -18}}, ink);
}

void Lantern(Stage& stage, Point hook, double scale, Ink ink)
{
    const auto placed = stage.At(hook, scale);
    const auto detail = stage.MayVanish({0, 42}, 44);
    ink = ink.Glowing();
    stage.Line({{}, {0, 84}}, 3, Gold.Darker(0.2));
    stage.Box({-12, 12, 12, 68}, Iron, 3);
    stage.Oval({0, 40}, 29, 24, {ink.Lighter(0.3), ink.Darker(0.08)});
    stage.Ring({0, 40}, 14, 23, 1.8, Shadow);
}

void Balloons(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-60, -230, 60, -110});
    int colour = stage.Below(8);
    // The last balloon hangs lowest and is drawn last, so it covers the string of the top one
    // passing behind it. Only the first entry names its type; the rest take it from there.
    for (Point centre : {Point{0, -205}, {-42, -168}, {42, -172}, {2, -138}})
    {
        stage.Curve({{}, {centre.x * 0.3, -70}, centre}, 1.6, Iron.Alpha(0.6));
        const Ink ink = stage.MayRecolour(centre, 32, Bright(colour++));
        stage.Oval(centre, 26, 31, {ink.Lighter(0.25), ink.Darker(0.08)});
        stage.Oval(centre - Point{9, 12}, 5, 8, White.Alpha(0.6));
    }
}

void Fence(Stage& stage, double left, double right, double y, double scale, Ink ink)
{
    const auto placed = stage.At({left, y}, scale);
    // `At` will scale everything, so the length is divided by the scale beforehand: 400 across at
    // a scale of 0.5 is 800 local units. The scale must be above zero, or no pickets are drawn.
    const double length = (right - left) / scale;
    stage.Reserve({0, -62, length, 4});
    stage.Box({0, -2, length, 7}, Shadow.Alpha(0.1), 4);
    for (double rail : {-46.0, -22.0})
        stage.Box({0, rail, length, rail + 9}, ink.Darker(0.16), 2);
    // Stopping 18 before the end leaves room for a whole picket. At a length of 800 the last
    // starts at 774 and ends at 792. The rails are already drawn, so they show through where a
    // picket is missing.
    for (double x = 6; x < length - 18; x += 32)
    {
        const double top = stage.Between(-70, -64);
        const auto detail = stage.MayVanish({x + 9, -33}, 36);
        stage.Polygon({{x, 2}, {x, top + 10}, {x + 9, top}, {x + 18, top + 10}, {x + 18, 2}}, ink);
    }
}

void Bench(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-75, -85, 75, 4});
    stage.Oval({}, 84, 9, Shadow);
    for (double x : {-56.0, 56.0})
        stage.Line({{x, -80}, {x, -30}, {x * 1.1, 0}}, 7, Iron);
    const Ink ink = stage.MayRecolour({0, -54}, 76, stage.OneOf({0xD98A48, 0xD9564A, 0x3E9CB4}));
    for (double y : {-84.0, -66.0})
        stage.Box({-70, y, 70, y + 13}, Shaded(ink), 4);
    stage.Box({-76, -42, 76, -28}, Shaded(ink.Lighter(0.12)), 5);
}

void LampPost(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-22, -225, 22, 4});
    {
        // Only the two glows are muted by day; the block ends before the post, which is drawn at
        // any hour and over the light.
        const auto byDay = stage.Muted(!stage.IsDark());
        stage.Glow({0, -190}, 95, Lamplight.Alpha(0.75));
        stage.Glow({}, 120, Lamplight.Alpha(0.45), 0.25);
    }
    stage.Oval({}, 26, 6, Shadow);
    stage.Line({{}, {0, -168}}, 7, Iron);
    stage.Polygon({{-13, 2}, {-7, -36}, {7, -36}, {13, 2}}, Iron);
    stage.Polygon({{-15, -166}, {-23, -210}, {0, -230}, {23, -210}, {15, -166}}, Iron);
    stage.Polygon({{-11, -171}, {-17, -207}, {17, -207}, {11, -171}},
                  stage.MayDiffer({0, -190}, 24) ? Ink(0x44507E) : Lamplight);
    stage.Disc({0, -232}, 4.5, Iron);
}

void Parasol(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-100, -205, 110, -120});
    stage.Reserve({-14, -120, 24, 4});
    const Ink ink = stage.AnyBright();
    stage.Oval({14, 0}, 100, 18, Shadow);
    // Turned after the shadow and the reserved areas, so those stay level while pole and cloth
    // lean.
    const auto leaning = stage.Turned({}, 6);
    stage.Line({{}, {0, -212}}, 6, Cream.Darker(0.2));
    // From the outer panels inwards, so that the middle one lies on top of its neighbours. Even
    // numbers take the ink and odd ones are white, which gives ink to both edges.
    for (int i : {0, 4, 1, 3, 2})
    {
        const double left = -110 + i * 44.0, right = left + 44;
        const Ink cloth = i % 2 ? White : stage.MayRecolour({left * 0.8 + 34, -168}, 50, ink);
        stage.Oval({left + 22, -140}, 22, 10, cloth.Darker(0.08));
        stage.Polygon({{0, -204},
                       {left * 0.45, -194},
                       {left * 0.8, -171},
                       {left, -140},
                       {right, -140},
                       {right * 0.8, -171},
                       {right * 0.45, -194}},
                      {cloth.Lighter(0.2), cloth.Darker(0.05)});
    }
}

void Blanket(Stage& stage, Point centre, double width, double depth)
{
    const auto placed = stage.At(centre);
    // Maps u and v from 0 to 1 onto the lying cloth. The far edge, v = 0, is 0.8 of the width, and
    // the rows slide 40 to the left on the way to the near edge. At 200 by 100, corner(0, 0) is
    // (-60, -50) and corner(1, 1) is (80, 50). Values past 1 are allowed, as the shadow uses them.
    const auto corner = [&](double u, double v) {
        return Point{(u - 0.5) * width * (0.8 + 0.2 * v) - (v - 0.5) * 40, (v - 0.5) * depth};
    };
    const auto patch = [&](double u, double v, double u2, double v2, Ink ink) {
        stage.Polygon({corner(u, v), corner(u2, v), corner(u2, v2), corner(u, v2)}, ink);
    };
    const Ink check = stage.OneOf({0xF0525A, 0x3F8FE8, 0xFF9A3D}).Alpha(0.45);
    patch(0, 0.04, 1.01, 1.06, Shadow);
    patch(0, 0, 1, 1, Cream);
    // Six of eleven columns and four of seven rows are tinted, with a stripe along every edge. The
    // ink is see-through, so the squares where two stripes cross come out stronger.
    for (double i = 0; i < 11; i += 2)
        patch(i / 11, 0, (i + 1) / 11, 1, check);
    for (double i = 0; i < 7; i += 2)
        patch(0, i / 7, 1, (i + 1) / 7, check);
}

void Bridge(Stage& stage, Point at, double scale, Ink ink)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-170, -115, 170, 10});
    // A parabola that is `lift` high at x = -170 and 170 and 56 higher at the middle. Posts, rail
    // and deck all use it, so they stay parallel; a change to the 170 must also reach the ends in
    // `span`.
    const auto arc = [](double x, double lift) { return Point{x, -lift - 56 * (1 - x * x / (170 * 170))}; };
    const auto span = [&](double lift) {
        return Points{arc(-170, lift), arc(-90, lift), arc(0, lift), arc(90, lift), arc(170, lift)};
    };
    stage.Oval({0, 8}, 150, 13, Shadow);
    for (double x = -165; x <= 165; x += 55)
    {
        const auto detail = stage.MayVanish(arc(x, 34), 34);
        stage.Line({arc(x, 0), arc(x, 58)}, 10, ink.Darker(0.08));
        stage.Disc(arc(x, 64), 8, Gold);
    }
    // The rail crosses the posts, then the dark underside and the deck cover their feet. The
    // underside lies 10 lower than the deck, so its edge shows beneath.
    stage.Curve(span(46), 8, ink.Lighter(0.1));
    stage.Curve(span(-6), 18, ink.Darker(0.35));
    stage.Curve(span(4), 13, ink);
}

void Fountain(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-135, -70, 135, 14});
    stage.Reserve({-80, -200, 80, -70});
    const Ink stone = 0xDAD5E6, spray = Ink(0xC9F1FF).Alpha(0.9);
    stage.Oval({0, 2}, 152, 24, Shadow);
    stage.Box({-135, -44, 135, 14}, {stone, stone.Darker(0.22)}, 24);
    stage.Oval({0, -38}, 138, 28, stone.Lighter(0.5));
    stage.Oval({0, -38}, 120, 20, {0x3FA7E0, 0x8FE0F5});
    stage.Polygon({{-24, -36}, {-10, -62}, {-10, -150}, {10, -150}, {10, -62}, {24, -36}}, Shaded(stone));
    stage.Blob({{-62, -118}, {0, -120}, {62, -118}, {34, -96}, {-34, -96}}, Shaded(stone));
    stage.Disc({0, -156}, 13, Gold);
    // On each side one jet falls from the top into the upper bowl and one from the bowl's rim into
    // the basin. Its end at 94 lies well inside the water, which reaches 120.
    for (double side : {-1.0, 1.0})
    {
        stage.Curve({{0, -166}, {side * 18, -196}, {side * 40, -174}, {side * 48, -124}}, 5, spray);
        stage.Curve({{side * 60, -118}, {side * 84, -98}, {side * 94, -42}}, 5, spray);
    }
}

void HayBale(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-44, -70, 60, 2});
    const auto detail = stage.MayVanish({10, -34}, 60);
    stage.Oval({10, 0}, 60, 8, Shadow);
    stage.Box({-20, -72, 62, 0}, Shaded(0xE3AE42), 28);
    stage.Disc({-8, -36}, 36, Shaded(0xF9D468));
    Points spiral;
    // Twenty points over a little more than two turns. The radius grows from 3 to about 29.5,
    // which keeps the straw inside the end disc of 36.
    for (double turn = 0; turn < 900; turn += 45)
        spiral.push_back(Point{-8, -36} + Polar(turn, 3 + turn * 0.031));
    stage.Curve(spiral, 2.5, 0xCF9634);
}

void Snowman(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-60, -215, 60, 6});
    const Fill snow = {White.Glowing(), 0xC4D8F2};
    stage.Oval({}, 70, 12, Shadow);
    // The arms come before the body, so that the middle ball hides their inner ends.
    stage.Line({{-30, -108}, {-76, -132}, {-82, -150}}, 5, DarkWood);
    stage.Line({{30, -108}, {78, -122}, {92, -114}}, 5, DarkWood);
    stage.Disc({0, -44}, 52, snow);
    stage.Disc({0, -104}, 39, snow);
    stage.Disc({0, -158}, 30, snow);
    for (Point coal : {Point{-10, -165}, {10, -165}, {0, -104}, {0, -84}, {0, -52}})
        stage.Disc(coal, 4, Iron);
    stage.Curve({{-12, -147}, {0, -141}, {12, -147}}, 2.5, Iron);
    stage.Polygon({{-2, -160}, {28, -153}, {-2, -151}}, 0xFF8A3D);
    const Ink scarf = stage.MayRecolour({0, -112}, 38, stage.AnyBright());
    stage.Curve({{-27, -134}, {0, -127}, {27, -134}}, 14, scarf);
    stage.Line({{18, -126}, {24, -92}}, 14, scarf.Darker(0.08));
    // Held from here to the end, so crown, ribbon and brim go together and the head beneath stays
    // whole.
    const auto detail = stage.MayVanish({0, -200}, 36);
    stage.Box({-21, -220, 21, -182}, Iron, 4);
    stage.Box({-21, -196, 21, -187}, 0xF0525A);
    stage.Box({-34, -188, 34, -179}, Iron, 4);
}

void Sandcastle(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-85, -130, 85, 6});
    const Ink sand = 0xE5B468;
    stage.Oval({}, 100, 15, sand.Darker(0.08));
    // Placed in the castle's own units, as `At` is still in force. It comes before the towers so
    // that the middle battlement covers the foot of its pole.
    Pennant(stage, {0, -112}, 1);
    stage.Box({-60, -46, 60, 2}, sand.Darker(0.1));
    for (auto [x, height] : {std::pair{0.0, 108.0}, {-60, 68}, {60, 68}})
    {
        stage.Polygon({{x - 27, 4}, {x - 21, -height}, {x + 21, -height}, {x + 27, 4}}, {sand.Lighter(0.3), sand});
        for (double notch : {-23.0, -6.0, 11.0})
            stage.Box({x + notch, -height - 11, x + notch + 12, -height + 4}, sand.Lighter(0.3), 2);
        stage.Arch({x - 6, -height + 16, x + 6, -height + 36}, sand.Darker(0.4));
    }
    stage.Arch({-14, -34, 14, 4}, sand.Darker(0.45));
}

void Paving(Stage& stage, double top, double bottom, Ink stone)
{
    stage.Box({0, top, PictureWidth, bottom}, stone.Darker(0.1));
    // Rows grow by a tenth towards the viewer, and `y` moves on by the old height before it grows:
    // they start at 2, 20 and 39.5 below `top`, with heights of 15, 16.5 and 18.15. No row starts
    // in the last 8, which avoids slivers, and the last is cut at `bottom`.
    for (double y = top + 2, height = 15; y < bottom - 8; y += height + 3, height *= 1.1)
        for (double x = -stage.Between(0, 60); x < PictureWidth;)
        {
            // The random width is needed both for the stone and for the step, so `x` advances in
            // the body and not in the loop's head.
            const double width = height * stage.Between(2.4, 3.6);
            stage.Box({x, y, x + width, std::min(y + height, bottom)}, stone.Lighter(stage.Between(0, 0.26)),
                      height * 0.3);
            x += width + 4;
        }
}

} // namespace pelmora::sample
