/*
 * Paints tents, rides, vessels and figures from flat shapes, back to front, so a later call covers
 * an earlier one and the order of calls is part of each drawing. Each public function first opens
 * a frame with At, after which its coordinates are relative to that point, with negative y going
 * up. What At, Inside and MayVanish return is kept in named locals that nothing reads; they last
 * until their block closes, so the braces decide which shapes they cover.
 */
#include "scenery/Outings.h"

#include "scenery/Ornaments.h"
#include "scenery/Plants.h"

namespace pelmora::sample
{

namespace
{

// Stacks the discs from largest to smallest, since a larger one painted later would hide the rest.
void Wheel(Stage& stage, Point centre, double radius, Ink hub)
{
    stage.Disc(centre, radius, Iron);
    stage.Disc(centre, radius * 0.68, stage.MayRecolour(centre, radius, hub));
    stage.Disc(centre, radius * 0.2, Cream);
}

} // namespace

void Tent(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-105, -140, 170, 6});
    const Ink cloth = stage.OneOf({0xFF8A3D, 0xF0525A, 0x3FA7E8, 0xFFC53D});
    stage.Oval({34, 0}, 160, 16, Shadow);
    Pennant(stage, {0, -146}, 1);
    stage.Polygon({{0, -150}, {112, -140}, {184, -10}, {100, 2}}, Shaded(cloth.Darker(0.16)));
    stage.Polygon({{-104, 2}, {0, -150}, {100, 2}}, Shaded(cloth));
    // The comparison binds before the conditional: the doorway is dark when MayDiffer and IsDark
    // agree and lamplit when they differ. With MayDiffer false a dark scene gets a lit doorway and
    // a bright scene a dark one; with it true they swap.
    stage.Polygon({{-44, 2}, {0, -116}, {42, 2}},
                  stage.MayDiffer({0, -52}, 62) == stage.IsDark() ? Ink(0x3A2A48) : Lamplight);
    stage.Polygon({{-44, 2}, {0, -116}, {-62, -26}}, cloth.Lighter(0.5));
    stage.Line({{-138, 6}, {0, -150}, {112, -140}, {212, -4}}, 2, Cream);
}

void Campfire(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-62, -90, 62, 20});
    const Ink flame = Ink(0xFF7433).Glowing();
    stage.Glow({0, -10}, 190, Lamplight.Alpha(stage.IsDark() ? 0.7 : 0.3), 0.55);
    stage.Line({{-42, 0}, {36, -18}}, 16, DarkWood);
    stage.Line({{42, 0}, {-36, -18}}, 16, Wood);
    stage.Leaf({-12, -10}, {-32, -70}, 30, flame, 6);
    stage.Leaf({12, -10}, {32, -78}, 30, flame, -6);
    stage.Leaf({0, -6}, {2, -108}, 56, {flame, flame.Mix(Gold, 0.7)}, 5);
    stage.Leaf({0, -8}, {0, -64}, 28, Lamplight.Lighter(0.4));
    // The angle runs 95, 129, 163, 197, 231, 265, which gives six stones on the near side of the
    // fire. x comes from a radius of 58 and y from one of 15, flattening the ring into an ellipse.
    // They follow the flames so that they stand in front.
    for (double angle = 95; angle < 270; angle += 34)
        stage.Oval({Polar(angle, 58).x, Polar(angle, 15).y}, 15, 10, Shaded(0xA5A8BC));
}

void Camper(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-135, -170, 135, 4});
    const Ink paint = stage.OneOf({0x4CC5C0, 0xFF8F7A, 0xFFC53D});
    stage.Oval({}, 150, 12, Shadow);
    stage.Line({{120, -30}, {172, -30}, {172, -2}}, 6, Iron);
    stage.Box({-135, -165, 135, -22}, {White, Cream.Darker(0.08)}, 56);
    {
        // The same rounded box is painted again in the body colour, clipped to y from -82 down, so
        // the lower corners match the pale body exactly. The inner block ends the clip; if it
        // lasted longer, the windows and awnings above -82 would be cut away.
        const auto lowerHalf = stage.Inside({-140, -82, 140, 0});
        stage.Box({-135, -165, 135, -22}, Shaded(paint), 56);
    }
    for (double x : {-100.0, -30.0})
    {
        stage.Box({x, -136, x + 56, -96}, stage.IsDark() ? Fill(Lamplight) : Fill(0x4F8FD0, 0xA9E0F7), 10);
        Awning(stage, {x, -144, x + 56, -128}, 0xF0525A);
    }
    stage.Box({48, -138, 98, -30}, Shaded(stage.MayRecolour({73, -84}, 56, paint.Darker(0.22))), 12);
    stage.Disc({73, -110}, 12, 0xCDEFFB);
    Wheel(stage, {-36, -24}, 27, 0xF0525A);
}

void BigTop(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-205, -270, 205, 4});
    const Ink paint = stage.OneOf({0xE8484A, 0x4A7BE0, 0x9B5BD0});
    stage.Oval({}, 230, 16, Shadow);
    Pennant(stage, {0, -288}, 1.2);
    // The strips are 44 apart but 44.5 wide, so they overlap by half a unit and no seam shows. The
    // odd count makes both ends cream.
    for (int i = 0; i < 9; ++i)
    {
        const double left = -198 + i * 44.0;
        stage.Box({left, -130, left + 44.5, 0}, {(i % 2 ? paint : Cream).Darker(0.25), i % 2 ? paint : Cream});
    }
    stage.Polygon({{-58, 0}, {-22, -56}, {0, -118}, {22, -56}, {58, 0}}, stage.IsDark() ? Lamplight : Ink(0x3A2A48));
    // The panels fan out from a shared peak through a waist at 0.4 of the eave's x: the left edge
    // of panel 0 goes from 0 to -86.4 to -216. Each gold disc comes before its own panel, whose
    // lower edge at -134 crosses the disc's centre, leaving a scallop hanging below the eave.
    for (int i = 0; i < 9; ++i)
    {
        const double left = -216 + i * 48.0, right = left + 48.5;
        const Ink cloth = i % 2 ? Cream : paint;
        stage.Disc({left + 24, -134}, 24, stage.MayRecolour({left + 24, -122}, 25, Gold));
        stage.Polygon({{0, -294}, {left * 0.4, -218}, {left, -134}, {right, -134}, {right * 0.4, -218}}, Shaded(cloth));
    }
    const auto detail = stage.MayVanish({0, -172}, 30);
    stage.Star({0, -172}, 29, Gold);
}

void FerrisWheel(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-205, -450, 205, 4});
    const Point hub = {0, -260};
    const Ink steel = Cream.Glowing();
    stage.Ring(hub, 185, 185, 8, steel);
    stage.Ring(hub, 120, 120, 4, 0xFF7FB0);
    // One random turn serves the whole wheel; the cabins below reuse it so that they hang at the
    // spoke ends. Spokes are 36 degrees apart, so larger turns would only repeat the picture. A
    // turn of 10 puts spokes at 10, 46, 82 and the rim lamps halfway between at 28, 64, 100.
    const double turn = stage.Between(0, 36);
    for (int i = 0; i < 10; ++i)
    {
        stage.Line({hub, hub + Polar(turn + i * 36, 185)}, 4, steel);
        stage.Disc(hub + Polar(turn + i * 36, 120), 6, Lamplight);
        stage.Disc(hub + Polar(turn + i * 36 + 18, 185), 7, Lamplight);
    }
    stage.Line({{-95, 0}, hub, {95, 0}}, 13, 0x6A62B8);
    stage.Box({-125, -12, 125, 4}, 0x544C9C, 5);
    stage.Disc(hub, 28, 0xF0525A);
    stage.Star(hub, 20, Lamplight);
    for (int i = 0; i < 10; ++i)
    {
        // The frame is moved to the spoke end but not rotated, so the cabin hangs upright whatever
        // the turn. It lasts for one pass, which keeps the next cabin's position relative to the
        // foot of the wheel.
        const auto hung = stage.At(hub + Polar(turn + i * 36, 185));
        const Ink ink = stage.MayRecolour({0, 26}, 32, Bright(i)).Glowing();
        stage.Box({-22, 10, 22, 34}, Ink(0xE6F6FF).Alpha(0.8));
        stage.Line({{-22, 34}, {-22, 10}, {0, 10}, {0, 34}, {0, 10}, {22, 10}, {22, 34}}, 3, ink.Darker(0.2));
        stage.Blob({{-28, 12}, {0, -4}, {28, 12}}, ink);
        stage.Box({-27, 30, 27, 56}, Shaded(ink), 11);
    }
}

// Heights are fixed and no scale reaches At; the width alone stretches the stall, through half.
// The two slates on the counter are 64 wide and centred at a quarter of the width, so they stay
// apart when width is above 128. At 200 they span 18 to 82 on either side.
void Stall(Stage& stage, Point at, double width, std::string_view goods)
{
    const auto placed = stage.At(at);
    const double half = width / 2;
    stage.Reserve({-half - 10, -370, half + 10, 6});
    const Ink paint = stage.AnyBright();
    stage.Oval({}, half * 1.15, 15, Shadow);
    stage.Box({-half + 8, -310, half - 8, -80}, {paint.Darker(0.62), paint.Darker(0.35).Mix(Wood, 0.5)});
    for (double x : {-half + 6, half - 6})
        stage.Line({{x, -310}, {x, 0}}, 12, DarkWood);
    stage.Box({-half + 8, -186, half - 8, -174}, Shaded(Wood.Lighter(0.2)), 2);
    stage.Box({-half, -88, half, 0}, Shaded(Wood), 4);
    for (double y : {-58.0, -30.0})
        stage.Line({{-half + 3, y}, {half - 3, y}}, 2, Shadow);
    stage.Box({-half - 10, -98, half + 10, -82}, Shaded(Wood.Lighter(0.35)), 5);
    for (double x : {-half * 0.5, half * 0.5})
    {
        const auto detail = stage.MayVanish({x, -44}, 36);
        stage.Box({x - 32, -66, x + 32, -22}, Cream, 5);
        stage.Box({x - 28, -62, x + 28, -26}, 0x37474F, 3);
        stage.Curve({{x - 18, -50}, {x - 8, -54}, {x + 2, -48}, {x + 18, -52}}, 2.5, White);
        stage.Line({{x - 12, -37}, {x + 12, -37}}, 2.5, Gold);
    }
    Awning(stage, {-half, -366, half, -298}, paint);
    stage.Arrange(-half + 10, half - 10, -184, goods);
    stage.Arrange(-half, half, -94, goods);
}

void Sailboat(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-90, -200, 95, 14});
    stage.Oval({0, 6}, 92, 10, Shadow);
    stage.Line({{0, -24}, {0, -196}}, 5, DarkWood);
    Pennant(stage, {0, -178}, 0.8);
    stage.Polygon({{-6, -188}, {-52, -118}, {-80, -44}, {-6, -44}}, {White, 0xE6E6F2});
    // The slanted end is fitted to the edge of the sail behind it, which lies at x -44.1 for y
    // -130 and about -57.3 for y -104. If that sail changes, these points must follow.
    stage.Polygon({{-44, -130}, {-6, -130}, {-6, -104}, {-57, -104}}, stage.AnyBright());
    stage.Polygon({{6, -176}, {50, -112}, {82, -44}, {6, -44}},
                  Shaded(stage.MayRecolour({40, -106}, 72, stage.AnyBright())));
    stage.Polygon({{-92, -34}, {102, -38}, {66, 4}, {-72, 4}}, Shaded(stage.AnyBright().Darker(0.15)));
    stage.Line({{-91, -33}, {100, -37}}, 6, Cream);
    for (double x : {-36.0, 0.0, 36.0})
        stage.Disc({x, -15}, 6, Cream);
    stage.Curve({{-96, 5}, {-40, 7}, {20, 4}, {90, 6}}, 4, White.Alpha(0.75));
}

void Shipwreck(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-210, -150, 220, 4});
    const Ink timber = 0x7A5C58;
    stage.Line({{-10, -100}, {26, -370}}, 13, timber.Darker(0.2));
    stage.Line({{-72, -330}, {112, -304}}, 8, timber.Darker(0.2));
    stage.Polygon({{-66, -326},
                   {106, -301},
                   {104, -200},
                   {74, -224},
                   {52, -178},
                   {20, -216},
                   {-18, -192},
                   {-40, -232},
                   {-80, -212}},
                  {0xD6EEE8, 0x8CC5CF});
    stage.Polygon({{-220, -186},
                   {-120, -172},
                   {-112, -128},
                   {140, -104},
                   {250, -130},
                   {196, -40},
                   {140, 8},
                   {-170, 8},
                   {-208, -70}},
                  {timber.Lighter(0.15), timber.Darker(0.3)});
    // y is negative, so both terms push the ends outwards: the seam for -96 runs from x -205.6 to
    // 198, the one for -28 from -198.8 to 164. The seams thus shorten downwards as the hull
    // narrows, and the 14 units up and down tilt them with the deck.
    for (double y : {-96.0, -62.0, -28.0})
        stage.Line({{-196 - y * -0.1, y - 14}, {150 - y * 0.5, y + 14}}, 3, Shadow.Alpha(0.25));
    stage.Line({{-220, -186}, {-120, -172}, {-112, -128}, {140, -104}, {250, -130}, {310, -158}}, 9,
               timber.Lighter(0.3));
    for (double x : {-140.0, -60.0, 20.0, 100.0})
    {
        const Point centre = {x, -74 + x * 0.09};
        const auto detail = stage.MayVanish(centre, 22);
        stage.Disc(centre, 21, Gold);
        stage.Disc(centre, 13, 0x173E66);
    }
}

void TreasureChest(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-62, -110, 62, 4});
    stage.Oval({}, 78, 11, Shadow);
    // The order builds the depth: lid, glow, heap of gold, then the front. The front starts at -56
    // and hides the lower part of the heap, where the first puff would reach down to -42.
    stage.Box({-56, -116, 56, -56}, Shaded(DarkWood.Darker(0.2)), 22);
    stage.Glow({0, -66}, 85, Lamplight.Alpha(0.7));
    stage.Puffs({{{-36, -58}, 16}, {{-12, -66}, 20}, {{16, -64}, 19}, {{38, -57}, 15}}, {0xFFF09A, Gold});
    stage.Box({-60, -56, 60, 0}, Shaded(stage.MayRecolour({0, -28}, 62, 0xB5603A)), 6);
    for (double x : {-44.0, 32.0})
        stage.Box({x, -56, x + 12, 0}, Gold);
    stage.Box({-10, -52, 10, -28}, Gold, 5);
    stage.Disc({0, -41}, 3.5, Iron);
}

void Rocket(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-90, -370, 90, 10});
    const Ink paint = stage.OneOf({0xF0525A, 0xFF8A3D, 0x3F8FE8});
    stage.Oval({}, 130, 24, Shaded(0x6B7099));
    stage.Ring({}, 108, 17, 4, Gold);
    for (double side : {-1.0, 1.0})
        stage.Polygon({{side * 40, -160}, {side * 88, -96}, {side * 96, -2}, {side * 70, -52}, {side * 30, -64}},
                      Shaded(stage.MayRecolour({side * 68, -80}, 82, paint)));
    stage.Polygon({{-24, -56}, {24, -56}, {32, -26}, {-32, -26}}, Iron);
    // The outline is kept in a variable because the nose is painted with it again, clipped to the
    // part above -298, so that the coloured tip has the same curve as the hull. The clip's block
    // closes before the portholes, which lie below that line.
    const Points hull = {{0, -376},  {36, -318},  {58, -220},  {52, -120}, {32, -54},
                         {-32, -54}, {-52, -120}, {-58, -220}, {-36, -318}};
    stage.Blob(hull, {White, 0xC5CBE6});
    {
        const Ink nose = stage.MayRecolour({0, -336}, 46, paint);
        const auto tip = stage.Inside({-70, -390, 70, -298});
        stage.Blob(hull, nose);
    }
    stage.Leaf({14, -56}, {6, -360}, 26, Shadow.Alpha(0.1), 36);
    for (auto [y, radius] : {std::pair{-240.0, 28.0}, {-170, 20}})
    {
        const auto detail = stage.MayVanish({0, y}, radius + 1);
        stage.Disc({0, y}, radius, 0x6B7099);
        stage.Disc({0, y}, radius - 6, {0x2F7FD8, 0x9BE8FA});
    }
    stage.Line({{0, -116}, {0, -8}}, 10, paint.Darker(0.1));
}

void SpaceDome(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-150, -185, 150, 6});
    stage.Oval({}, 180, 18, Shadow);
    stage.Line({{112, -90}, {146, -190}}, 4, 0xC5CBE6);
    stage.Disc({146, -192}, 10, 0xF0525A);
    {
        // The disc and rings are full shapes centred on y -40, and a clip ending at the same
        // height leaves their upper halves as a dome, so the two values must move together. The
        // plants come between glass and ribs to appear inside. The base, starting at -48, later
        // hides the cut edge.
        const auto aboveBase = stage.Inside({-150, -190, 150, -40});
        stage.Disc({0, -40}, 138, {Ink(0xB5F2FF).Alpha(0.65), Ink(0x3FA7E8).Alpha(0.4)});
        Tree(stage, {-28, -38}, 0.48, 0x5CC85C, true);
        Bush(stage, {62, -40}, 0.7, 0x3FAF6A);
        for (double width : {138.0, 76.0})
            stage.Ring({0, -40}, width, 138, 3, White.Alpha(0.7));
        stage.Curve({{-108, -88}, {-88, -124}, {-56, -150}}, 8, White.Alpha(0.6));
    }
    stage.Box({-152, -48, 152, 4}, {White, 0xAEB6D8}, 14);
    for (double x : {-112.0, -62.0, 62.0, 112.0})
        stage.Box({x - 18, -34, x + 18, -12}, stage.MayRecolour({x, -23}, 20, Lamplight), 7);
    stage.Arch({-26, -58, 26, 4}, Shaded(stage.MayRecolour({0, -27}, 33, 0xFF8A3D)));
}

// Lays the wagons from left to right, 250 apart, and puts the engine after the last one. Two loads
// give wagons at 0 and 250 and an engine at 500; an empty list leaves the engine alone at `left`.
void SteamTrain(Stage& stage, double left, double rail, std::initializer_list<std::string_view> loads)
{
    const auto placed = stage.At({left, rail});
    int colour = stage.Below(8);
    double x = 0;
    for (std::string_view load : loads)
    {
        // The index counts on from its random start, so neighbouring wagons ask for different
        // entries: a start of 6 with three wagons asks for 6, 7 and 8.
        const Ink paint = Bright(colour++);
        stage.Reserve({x, -200, x + 250, 14});
        stage.Line({{x + 220, -42}, {x + 260, -42}}, 8, Iron);
        stage.Box({x, -96, x + 228, -30}, Shaded(paint), 8);
        stage.Box({x - 6, -102, x + 234, -88}, paint.Darker(0.25), 6);
        for (double star : {46.0, 114.0, 182.0})
        {
            const auto detail = stage.MayVanish({x + star, -66}, 21);
            stage.Star({x + star, -64}, 20, Cream);
        }
        Wheel(stage, {x + 48, -22}, 23, Gold);
        Wheel(stage, {x + 180, -22}, 23, Gold);
        stage.Arrange(x - 4, x + 232, -100, load);
        x += 250;
    }

    // This frame is nested in the train's and can be opened only now, when x holds the full length
    // of the wagons.
    const auto engine = stage.At({x, 0});
    const Ink paint = stage.OneOf({0xE8484A, 0x2F9E6E, 0x3571C9});
    stage.Reserve({0, -240, 300, 14});
    stage.Puffs({{{214, -226}, 20}, {{182, -258}, 28}, {{132, -280}, 34}, {{78, -284}, 26}, {{40, -276}, 16}},
                {White, 0xDDE3F2});
    stage.Polygon({{204, -130}, {194, -198}, {246, -198}, {236, -130}}, Iron);
    stage.Box({188, -208, 252, -192}, Gold, 6);
    {
        const auto detail = stage.MayVanish({146, -152}, 24);
        stage.Arch({126, -172, 166, -130}, Shaded(Gold));
    }
    stage.Box({80, -138, 268, -46}, {paint.Lighter(0.25), paint.Darker(0.2)}, 34);
    for (double band : {130.0, 190.0})
        stage.Box({band, -138, band + 8, -46}, Gold);
    stage.Disc({270, -104}, 13, Lamplight);
    stage.Box({0, -184, 100, -40}, Shaded(paint.Darker(0.1)), 6);
    stage.Box({20, -164, 80, -112}, stage.MayRecolour({50, -138}, 32, 0xA9E0F7), 9);
    stage.Box({-12, -198, 112, -180}, Iron, 8);
    stage.Polygon({{0, -52}, {268, -52}, {304, -6}, {252, -6}, {244, -34}, {0, -34}}, Iron);
    Wheel(stage, {54, -42}, 43, 0xF0525A);
    Wheel(stage, {146, -27}, 28, 0xF0525A);
    Wheel(stage, {212, -27}, 28, 0xF0525A);
}

void Astronaut(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-60, -175, 70, 6});
    const Ink suit = 0xF2F3FB, trim = stage.OneOf({0xFF8A3D, 0xF0525A});
    stage.Oval({}, 56, 10, Shadow);
    stage.Box({-44, -114, 20, -52}, Shaded(0x9CA3C9), 12);
    for (double side : {-1.0, 1.0})
    {
        stage.Line({{side * 13, -56}, {side * 19, -14}}, 24, suit.Darker(0.08));
        stage.Box({side * 19 - 15, -16, side * 19 + 18, 2}, trim, 8);
    }
    // False raises the glove to -132, true lowers it to -62. The arm follows by itself, because
    // the shoulder sits at 0.4 of the glove's x, here 24.8 or 23.2, under the torso that is
    // painted next.
    const Point hand = stage.MayDiffer({52, -98}, 52) ? Point{58, -62} : Point{62, -132};
    for (Point glove : {Point{-48, -58}, hand})
    {
        stage.Line({{glove.x * 0.4, -96}, glove}, 19, suit.Darker(0.05));
        stage.Disc(glove, 12, trim);
    }
    stage.Box({-30, -110, 30, -42}, {White, suit.Darker(0.12)}, 20);
    stage.Box({-16, -88, 16, -64}, Iron, 5);
    for (int i = 0; i < 3; ++i)
        stage.Disc({-9 + i * 9.0, -76}, 3.2, Bright(i));
    stage.Disc({0, -136}, 40, {White, suit.Darker(0.12)});
    stage.Oval({4, -135}, 29, 24, Shaded(stage.MayRecolour({4, -135}, 30, 0x2F4A9E)));
    stage.Curve({{-14, -138}, {-9, -148}, {2, -152}}, 4, White.Alpha(0.75));
}

void Alien(Stage& stage, Point at, double scale)
{
    const auto placed = stage.At(at, scale);
    stage.Reserve({-44, -112, 44, 4});
    const Ink skin = stage.MayRecolour({0, -54}, 60, stage.OneOf({0x7FDC5C, 0xFF86C4, 0x4FD6D6}));
    stage.Oval({}, 46, 8, Shadow);
    for (double side : {-1.0, 1.0})
    {
        stage.Curve({{side * 12, -70}, {side * 16, -92}, {side * 27, -103}}, 4, skin.Darker(0.15));
        stage.Disc({side * 28, -104}, 8, Gold);
        stage.Oval({side * 18, -5}, 16, 8, skin.Darker(0.2));
        stage.Line({{side * 30, -34}, {side * 49, -34 - side * 17}}, 11, skin.Darker(0.1));
    }
    stage.Blob({{0, -80}, {30, -64}, {38, -24}, {20, -7}, {-20, -7}, {-38, -24}, {-30, -64}}, Shaded(skin));
    // The test for 0 below is exact because x comes straight from these literals. A single eye
    // gets radius 16; a pair gets radius 12, and with centres 26 apart that leaves a gap of 2.
    const std::vector<double> eyes = stage.Chance(0.5) ? std::vector{0.0} : std::vector{-13.0, 13.0};
    for (double x : eyes)
    {
        stage.Disc({x, -52}, x == 0 ? 16 : 12, White);
        stage.Disc({x + 2, -51}, 6, Iron);
    }
    stage.Curve({{-12, -29}, {0, -22}, {12, -29}}, 3.5, Iron);
}

} // namespace pelmora::sample
