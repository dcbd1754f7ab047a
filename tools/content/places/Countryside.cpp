/*
 * Sets up seven outdoor places, each in three layouts. A place draws its horizon or floor from the
 * dice, paints from far to near so that later scenery covers earlier, lets the stage's layout
 * choose the middle ground, and asks for props to go in front. The stage carries the shared state:
 * dice, darkness, reservations and props. Draws come in call order, so one that is added or moved
 * changes what follows it. A reservation has to come before the props it should keep away and
 * after those that belong there.
 */
#include "places/Place.h"

#include "scenery/Buildings.h"
#include "scenery/Land.h"
#include "scenery/Ornaments.h"
#include "scenery/Outings.h"
#include "scenery/Plants.h"
#include "scenery/Rural.h"
#include "scenery/Sky.h"

namespace pelmora::sample
{

namespace
{

// Takes one throw of the dice per call. The places call it once, after Sky in the same
// declaration, and hand the result on, so that their fields and meadows share one tint.
Ink Grass(Stage& stage)
{
    return stage.OneOf({0x6CC24A, 0x5DBB57, 0x82C544});
}

} // namespace

// Layout 0 has a windmill, a barn and a pond. Layout 1 swaps the windmill for a cottage and the
// pond for open ground, with three scattered trees. Layout 2 has the pond and a larger windmill,
// but a cottage in place of the barn.
void SetUpFarm(Stage& stage)
{
    // With the horizon between 350 and 400, the yard line falls between 485 and 535. Buildings,
    // trees and fences take their height from it, so they move up and down together.
    const double horizon = stage.Between(350, 400), yard = horizon + 135;
    const Ink haze = Sky(stage, horizon), grass = Grass(stage);
    TreeLine(stage, Hills(stage, horizon - 35, 32, Ink(0x6FB88A).Mix(haze, 0.45), 4), Ink(0x4FA377).Mix(haze, 0.3), 16);
    Fields(stage, horizon + 15, grass);
    Meadow(stage, yard - 40, grass);

    // The shuffle decides which of three columns each group gets: index 0 goes to the barn or
    // cottage with the path, 1 to the windmill or the other cottage, 2 to the trees and the pond.
    const std::vector<double> plots = stage.Shuffled({300, 700, 1110});
    const int layout = stage.Layout();
    Footpath(stage, {plots[0], yard}, plots[0] + stage.Between(-220, 220), 250);
    // Spots come farthest first, so a nearer tree is painted over the one behind it. The other
    // layouts keep that order by hand, with the foot at yard - 22 before the one at yard.
    if (layout == 1)
        for (const Spot& spot : stage.Spots({plots[2] - 260, yard - 30, plots[2] + 260, yard + 30}, 3))
            Tree(stage, spot.at, 0.75 * spot.scale, spot.pick % 2 ? 0x56B84A : 0x3FA55A, true);
    else
    {
        Tree(stage, {plots[2] - 110, yard - 22}, 0.8, 0x3FA55A);
        Tree(stage, {plots[2] + 60, yard}, stage.Between(1, 1.2), 0x56B84A, true);
    }
    if (layout != 1)
        Windmill(stage, {plots[1] + 30, yard - 18}, layout == 2 ? 1.15 : 0.95);
    else
        Cottage(stage, {plots[1] + 30, yard - 14}, 0.95);
    if (layout != 2)
        Barn(stage, {plots[0], yard + 5}, stage.Between(0.95, 1.08));
    else
        Cottage(stage, {plots[0], yard + 5}, -1.05);
    // Drawn once so that both pieces of fence match. They leave 150 units free on either side of
    // the first plot, where the path begins: for a plot at 300 the gap runs from 150 to 450.
    const Ink paint = stage.OneOf({Cream, 0xD9A56A});
    Fence(stage, -10, plots[0] - 150, yard + 26, 0.8, paint);
    Fence(stage, plots[0] + 150, PictureWidth + 20, yard + 26, 0.8, paint);

    // Layout 1 leaves this area empty, so each use of it below sits behind the same test of the
    // layout.
    const Area pond = layout == 1 ? Area{} : Pond(stage, {plots[2], stage.Between(740, 800)}, 190, 66);
    Daisies(stage, {0, 880, PictureWidth, 945}, 9);
    if (layout != 1)
        Reeds(stage, {pond.right + 50, pond.top + 6}, 0.9);
    HayBale(stage, {plots[1] - 40, yard + 115}, 0.9);
    if (layout != 0)
        HayBale(stage, {plots[2] + stage.Between(-150, 150), 880}, 1.2);
    Flowers(stage, {plots[1] + stage.Between(-80, 80), 925}, 1);
    Bush(stage, {30, 950}, 1.7, 0x3A9E50);
    Bush(stage, {1400, 955}, 1.5, 0x3A9E50);

    // Props with their feet on the yard line shrink to 0.68. Like every layout here, the farm sets
    // this before it asks for its first prop.
    stage.Perspective(yard, 0.68);
    if (layout != 1)
    {
        // The swimmers are asked for before the pond is reserved. The reservation reaches 52 units
        // beyond the water, so that the animals asked for next keep off the bank too.
        stage.Swim(pond, 3, layout == 0 ? "🦆84+ 🦢96" : "🦆84+ 🪿96 🐸60");
        stage.Reserve(pond.Grown(52));
    }
    stage.Stand({60, yard + 70, 1365, yard + 130}, 1, stage.ByLayout("🚜190", "🧑‍🌾170", "🐎180"));
    stage.Stand({40, yard + 75, 1385, 900}, 11,
                stage.ByLayout("🐄165 🐎165 🐖120+ 🐑120+ 🐐125 🫏145 🦙145 🐕110",
                               "🐐125 🐑120+ 🐖120+ 👩‍🌾150 🧑‍🌾150 🫏145 🐓100",
                               "🐄165 🐑120+ 🦙145 🐎165 🐂160 🐕110"));
    stage.Stand(
        {30, yard + 80, 1395, 940}, layout == 1 ? 26 : 21,
        stage.ByLayout(
            "🐓90 🐥52+ 🦃96 🐇74 🪿92 🐈84 🌻92 🧺74 🪣66* 🌾84 🐌52 🦔64 🥕58 🍉66 🌽66 🥬62",
            "🥕62+ 🥬66+ 🌽70 🍅56 🎃80 🍓50+ 🍆62 🥔56 🐇74 🐝50 🐛52 🐞44 🪣66* 🧺74 🌻92 🐓90 🐥52+",
            "🐓90 🐥52+ 🪿92 🦆80 🐈84 🐖110 🌾84 🥚48+ 🧺74 🪣66* 🐁54 🦉66 🐌52 🦔64 🌻92"));
    // The area bounds the middles of flying props. Ending it 20 units above the horizon keeps
    // those middles in the sky, though a wing may still dip lower.
    stage.Fly({60, 60, 1365, horizon - 20}, 8, "🕊️76 🐦62* 🦋58* 🐝50 🪁96* 🎈74* 🛩️92*");
}

// Layout 0 is a fountain square with a pond to the right, layout 1 a wide lake with a bridge, and
// layout 2 an open lawn with mountains instead of the city behind it. Layouts 0 and 2 also have a
// picnic.
void SetUpPark(Stage& stage)
{
    const double horizon = stage.Between(380, 420);
    const int layout = stage.Layout();
    const Ink haze = Sky(stage, horizon, {Hour::Morning, Hour::Noon, Hour::Sunset, Hour::Night}), grass = Grass(stage);
    if (layout != 2)
        CitySkyline(stage, horizon + 30, 250, Ink(0x8FA5DC).Mix(haze, 0.4));
    else
        Mountains(stage, horizon + 20, 160, 0x8C9FD9, haze, false);
    TreeLine(stage, Hills(stage, horizon + 20, layout == 2 ? 30 : 10, 0x4FA86A), 0x3F9E66, 38);
    Meadow(stage, horizon + 55, grass);

    const double middle = stage.Between(620, 800);
    // All four places lie outside the range from 620 to 800 in which the middle falls, so the
    // trees stand to either side of it. Layout 1 plants only the first two of the shuffled places
    // and adds a big tree in the near left corner.
    const std::vector<double> rows = stage.Shuffled({70, 330, 1110, 1370});
    for (size_t i = 0; i < (layout == 1 ? 2u : 4u); ++i)
    {
        const Ink leaves = stage.OneOf({0x3FA55A, 0x62BE48, 0x9CC93F, 0xF7A1C0});
        Tree(stage, {rows[i], horizon + 100}, stage.Between(0.95, 1.35), leaves);
    }
    // Filled in layouts 0 and 1. In layout 2 it stays empty, and the swimming and reserving below
    // are skipped.
    Area pond;
    if (layout == 0)
    {
        Footpath(stage, {middle, horizon + 130}, middle + stage.Between(-60, 60), 300, 0xEED9BC);
        stage.Oval({middle, horizon + 150}, 200, 42, 0xF2E2C4);
        Fountain(stage, {middle, horizon + 145}, 0.95);
        Bench(stage, {middle - 290, horizon + 175}, 0.9);
        LampPost(stage, {middle + 230, horizon + 190}, 1.05);
        Bush(stage, {middle + 350, horizon + 160}, 0.95, 0x3A9E50);
        Daisies(stage, {0, horizon + 200, 520, 945}, 6);
        pond = Pond(stage, {1130, stage.Between(740, 790)}, 225, 82);
        LilyPad(stage, {pond.left + 10, pond.bottom - 14}, 0.9);
        Reeds(stage, {pond.right + 50, pond.top - 10}, 1);
    }
    else if (layout == 1)
    {
        // The bridge, bench, lamp, reeds and lily pad all take their x from this point, so they
        // follow the lake when the middle is drawn elsewhere.
        const Point lake = {middle, horizon + 215};
        pond = Pond(stage, lake, 420, 120, 0xD9C48C, {0x3FAEE0, 0x8FE0F0});
        Bridge(stage, lake + Point{stage.Between(-220, 220), -40}, 1.1, stage.OneOf({Ink(0xE0453E), Wood}));
        Bench(stage, {lake.x - 520 < 80 ? lake.x + 520 : lake.x - 520, horizon + 150}, 0.9);
        LampPost(stage, {lake.x + 470 > 1350 ? lake.x - 470 : lake.x + 470, horizon + 200}, 1.05);
        Reeds(stage, lake + Point{-400, 30}, 1.1);
        LilyPad(stage, lake + Point{250, 60}, 1);
        Tree(stage, {40, 960}, 1.5, 0x3FA55A);
        Daisies(stage, {0, horizon + 350, PictureWidth, 945}, 7);
    }
    else
    {
        Footpath(stage, {middle + 300, horizon + 60}, middle - 300, 240, 0xEED9BC);
        Daisies(stage, {0, horizon + 120, PictureWidth, 945}, 12);
        Bench(stage, {middle + 380, horizon + 140}, 0.85);
        Bush(stage, {middle - 420, horizon + 150}, 1.1, 0x3A9E50);
    }
    // Needed in every layout, although only 0 and 2 lay a blanket, because the flowers stand 150
    // units to the right of it.
    const Point picnic = {layout == 2 ? middle : stage.Between(290, 350), stage.Between(760, 810)};
    if (layout != 1)
        Blanket(stage, picnic, 330, 130);
    Flowers(stage, {picnic.x + 150, 935}, 1);
    CornerLeaves(stage, 0x2F8F52);

    stage.Perspective(horizon + 100, 0.66);
    if (layout != 2)
    {
        stage.Swim(pond, layout == 1 ? 7 : 3,
                   layout == 1 ? "🦆80+ 🦢104 ⛵84* 🚣130 🛶120 🦩110" : "🦆80+ 🦢104 ⛵84*");
        stage.Reserve(pond.Grown(58));
    }
    if (layout != 1)
    {
        // The food goes down before the blanket is reserved, since the reservation would keep it
        // off as well. For a picnic at (320, 780) the food stands within x 205 to 435, and the
        // larger reserved area, x 170 to 470, then keeps walkers and animals from its edges.
        stage.Stand(Area{-115, -40, 115, 50}.Moved(picnic), 6,
                    "🧺90 🥪60 🍉64 🧃56* 🥧66 🍇56 🍓48 🧁56*");
        stage.Reserve(Area{-150, -65, 150, 65}.Moved(picnic));
    }
    stage.Stand(
        {60, horizon + 190, 1365, 900}, 7,
        stage.ByLayout("🚴‍♀️160 🏃‍♂️150 🚶‍♀️150 🤸140 🛴115* 🚲135*",
                       "🚶‍♂️150 🧘‍♀️130 👩‍🦽140 🚶‍♀️150 🧑‍🍼140 🛴115*",
                       "🤸140 🏃‍♀️150 🧍110 🤾135 🐩100 🚲135*"));
    stage.Stand(
        {30, horizon + 150, 1395, 940}, 22,
        stage.ByLayout(
            "🐕100 🐿️72 🐈84 ⚽56 🛹80* 🌷64*+ 🐦56* 🦔62 🏸64 🥏58* 🐇70",
            "🐿️72 🦆70+ 🐦56*+ 🍦62 🎈66* 🌷64*+ 🦔62 🐢64 🐸56 🍞58 📰62 🐇70",
            "⚽56 🏐60 🥏58* 🏸64 🪁80* 🐿️72 🌼52*+ 🐞44 🦋50* 🐝48 🐇70 🧃54* 🍉60"));
    // Night is one of the hours given to Sky above, so the stage is asked whether it is dark. If
    // so, all three layouts share the same flyers; by day each has its own list.
    stage.Fly({60, 50, 1365, horizon - 100}, layout == 2 ? 10 : 8,
              stage.IsDark() ? NightFlyers
                             : stage.ByLayout("🪁100* 🎈74* 🕊️74 🦋54* 🚁96* 🐦58*",
                                              "🕊️74+ 🦢90 🐦58* 🦋54* 🎈74*",
                                              "🪁100* 🪁90* 🎈74* 🦅84 🦋54* 🐦58*"));
}

namespace
{

/// A pagoda above a pond with a red bridge; every other round the two change sides.
void PagodaAndPond(Stage& stage, double horizon, bool flip)
{
    // Mirrors an x about the middle of the picture: side(1180) is 1180, or 245 when flipped. It
    // moves only the foot of a thing. Offsets and scales that should turn round as well need their
    // own test of `flip`, as in the lines below.
    const auto side = [flip](double x) { return flip ? PictureWidth - x : x; };
    const double shrine = side(stage.Between(330, 480));
    // The path bends outward, away from the lake, in both directions: unflipped it drifts 120 to
    // the left while the lake lies to the right. The pagoda is painted later and 5 units lower, so
    // it covers the path's upper end.
    Footpath(stage, {shrine, horizon + 110}, shrine + (flip ? 120 : -120), 210, 0xE3DCD2);
    Tree(stage, {side(stage.Between(720, 800)), horizon + 85}, 0.85, 0xF7A8C8);
    Pagoda(stage, {shrine, horizon + 115}, 1.05);
    Tree(stage, {side(1180), horizon + 140}, stage.Between(1.45, 1.7), 0xF99CC2);
    Tree(stage, {side(60), horizon + 170}, 1.45, 0xFBB9D4);
    Bush(stage, {shrine + (flip ? -200 : 200), horizon + 135}, 0.9, 0x3A9E60);

    // Everything in and around the water is an offset from this point. The bridge and the lily
    // pads keep their offsets in both versions, while the rock and the reeds change sides.
    const Point lake = {side(stage.Between(840, 940)), 745};
    const Area pond = Pond(stage, lake, 350, 125, 0xB8B8C8, {0x45B5CE, 0x8FE3E0});
    Bridge(stage, lake + Point{-30, -70}, 1.2, 0xE0453E);
    LilyPad(stage, lake + Point{-210, 40}, 1);
    LilyPad(stage, lake + Point{190, 56}, 1.1);
    Rock(stage, lake + Point{flip ? 340.0 : -340.0, 70}, 0.9);
    Reeds(stage, lake + Point{flip ? -325.0 : 325.0, 10}, 1.1);
    Flowers(stage, {side(230), 900}, 1.1);

    stage.Perspective(horizon + 100, 0.7);
    stage.Swim(pond, 6, "🦢110 🦆80 🐠70*+ 🪷70 🐢76");
    // Reserves a fixed box round the lake rather than the pond's own area, and only after the
    // swimmers. For a lake at x 900 it spans 550 to 1250 and y 625 to 875, which takes in the foot
    // of the bridge at y 675.
    stage.Reserve(Area{-350, -120, 350, 130}.Moved(lake));
    stage.Stand({40, horizon + 160, 1385, 930}, 7, "🦚135 🦌145 🧘‍♀️115 🎎120 🦩135 🎋130");
    stage.Stand({30, horizon + 140, 1395, 942}, 24,
                "🌷66*+ 🪻74* 🐇74 🍵60 🫖70* 🪴80 🐌52 🍡66 🪭72* 🍱70 🐞44 🏮66 🐸56");
}

/// Tea bushes in terraces up a hillside, with pickers at their foot and a shrine or a gate on top.
void TeaTerraces(Stage& stage, double horizon, bool flip)
{
    // Splits the picture in two: terraces between the horizon and this line, meadow below it. The
    // meadow is painted after the terraces and the building on top, from 20 units under the line.
    const double foot = stage.Between(600, 650);
    Terraces(stage, horizon + 20, foot, !flip, 0x4FAE5A);
    // Either branch takes exactly one throw, so both directions leave the dice in step for what
    // follows. `flip` moves the building to the right, and the terraces get the opposite flag.
    const double top = flip ? stage.Between(1080, 1220) : stage.Between(200, 340);
    // Changes every two rounds while the mirroring changes every round, so four rounds give four
    // different pictures: pagoda, pagoda mirrored, gate, gate mirrored. For this layout those are
    // visits 1, 4, 7 and 10, and visit 13 starts over. Testing the round for odd or even instead
    // would tie each building to one side.
    if (stage.Round() % 4 < 2)
        Pagoda(stage, {top, horizon + 60}, 0.6);
    else
        Gate(stage, {top, horizon + 70}, 0.6, 0xE0453E);
    Meadow(stage, foot + 20, 0x7CC663);
    const double way = stage.Between(560, 860);
    Footpath(stage, {way, foot + 30}, way + (flip ? 160 : -160), 230, 0xE3D2B0);
    for (double x : {60.0, 1370.0})
        Tree(stage, {x + stage.Between(-30, 30), foot + stage.Between(190, 260)}, 1.4, 0xF7A8C8);
    Bush(stage, {stage.Between(300, 420), foot + 110}, 0.9, 0x3A9E60);
    Rock(stage, {stage.Between(950, 1080), foot + 210}, 0.8);
    Flowers(stage, {stage.Between(500, 900), 920}, 1);

    stage.Perspective(horizon + 40, 0.5);
    // The first group stands above the foot line, among the terraces, where the perspective makes
    // it small. The next two stand on the meadow in front.
    stage.Stand({200, horizon + 120, 1225, foot - 40}, 6, "👩‍🌾110 🧺70 🐦56* 🦋50* 🐇64");
    stage.Stand({40, foot + 70, 1385, 930}, 6, "👩‍🌾140 🧑‍🌾140 👘120 🐕100 🦌140 🐼130");
    stage.Stand(
        {30, foot + 50, 1395, 942}, 24,
        "🍵60+ 🫖70* 🧺76 🍃50+ 🌱52 🍙54 🍡64 🪭70* 🐿️66 🐞44 🐌52 🍱70 🌸50+ 🪴76 🐸56");
}

/// A stone path lined with lanterns under a red gate, among cherry trees.
void LanternPath(Stage& stage, double horizon, bool flip)
{
    const double far = stage.Between(560, 860), near = flip ? far - 260 : far + 260;
    // The returned points follow the path from its far end to its near one. The flecks and
    // lanterns are placed by them, so they keep to the path however it bends.
    const Points course = Trail(stage, {far, horizon + 95}, near, 420, {0xEDE6DA, 0xC9C0B4}, 0xA8A0A0);
    for (size_t i = 1; i < course.size(); ++i)
        Flecks(stage, {course[i].x - 60, course[i].y, course[i].x + 60, course[i].y + 10}, 3, 12, {0xBDB4AA, 0xFFFDF5});
    Tree(stage, {far - 330, horizon + 110}, 0.9, 0xF7A8C8);
    Tree(stage, {far + 330, horizon + 120}, 0.95, 0xFBB9D4);
    // Moves the gate 12 percent of the way towards the path's near x, to stay over the bend. With
    // far at 700 and near at 960 it stands at 731.
    Gate(stage, {far + (near - far) * 0.12, horizon + 180}, 0.85, stage.OneOf({0xE0453E, 0xE86A2E}));
    // Pushes each tree away from the path by halving its distance to the picture's edge on its own
    // side. With far at 700, a spot at 600 moves to 300 and one at 900 to 1162.5.
    for (const Spot& spot : stage.Spots({0, horizon + 230, PictureWidth, horizon + 300}, 2))
        Tree(stage, {spot.at.x < far ? spot.at.x * 0.5 : (spot.at.x + PictureWidth) * 0.5, spot.at.y}, 1.2,
             spot.pick % 2 ? 0xF99CC2 : 0xF2B1CC);
    // Places pairs of lanterns from far to near, wider apart and larger as they come closer: 228
    // units to each side at scale 0.78 for t = 0.3, and 371 units at 1.11 for t = 0.85. Keeping t
    // below 1 keeps the index inside the course.
    for (double t : {0.3, 0.55, 0.85})
    {
        const Point at = course[size_t(t * double(course.size() - 1))];
        const double reach = 150 + 260 * t;
        StoneLantern(stage, {at.x - reach, at.y}, 0.6 + 0.6 * t);
        StoneLantern(stage, {at.x + reach, at.y}, 0.6 + 0.6 * t);
    }
    // The foot lies 24 units below the picture's lower edge, so the tree rises into view from the
    // near corner.
    Tree(stage, {flip ? 1360.0 : 70.0, 975}, 1.6, 0xF7A8C8);

    stage.Perspective(horizon + 100, 0.6);
    stage.Stand({40, horizon + 200, 1385, 930}, 6, "👘120 🧘‍♀️115 🦌145 🐈100 🎎120 🦚135");
    stage.Stand(
        {30, horizon + 160, 1395, 942}, 28,
        "🏮66+ 🎐62 🪭72* 🍡66 🍵60 🐇74 🐿️66 🌸52+ 🪷66 🐢70 🐦56* 🍙52 🪴80 🎏80 🌺62*+");
}

} // namespace

// Paints the sky, mountains and petal-strewn meadow that all layouts share, then the layout's own
// scene, then leaves and fireflies over it. The petals go down before the scene so that buildings,
// paths and water cover them.
void SetUpBlossomGarden(Stage& stage)
{
    const bool flip = stage.Flipped();
    // Mirrored pictures have a horizon between 350 and 410, the others between 390 and 450, so the
    // two differ in height as well as in direction.
    const double horizon = stage.Between(370, 430) + (flip ? -20 : 20);
    const Ink haze = Sky(stage, horizon, {Hour::Morning, Hour::Sunset, Hour::Night});
    Mountains(stage, horizon + 10, stage.Layout() == 1 ? 300 : 240, 0x8C92D6, haze, true);
    TreeLine(stage, Hills(stage, horizon + 10, 20, 0x7FBF8A), 0xF2B1CC, 22);
    Meadow(stage, horizon + 60, 0x7CC663);
    Flecks(stage, {0, horizon + 90, PictureWidth, PictureHeight}, 170, 7, {0xFFC4DC, 0xFFE3EE, 0xF79AC0});

    if (stage.Layout() == 0)
        PagodaAndPond(stage, horizon, flip);
    else if (stage.Layout() == 1)
        TeaTerraces(stage, horizon, flip);
    else
        LanternPath(stage, horizon, flip);
    CornerLeaves(stage, 0x2F8F62);
    Fireflies(stage, {0, horizon, PictureWidth, 900}, 22);
    stage.Fly({60, 50, 1365, horizon}, 11, "🌸44+ 🦋58* 🕊️76 🪁96* 🐦58* 🐝48");
}

namespace
{

/// Cottages around a square with a decorated tree.
void VillageSquare(Stage& stage, double street, bool flip)
{
    const auto side = [flip](double x) { return flip ? PictureWidth - x : x; };
    // The shuffle decides which side gets the cottage set back at street - 30 and which the larger
    // one at street + 5. The third cottage hangs on the square's middle instead, 260 units to one
    // side.
    const std::vector<double> plots = stage.Shuffled({side(250), side(1160)});
    const double middle = side(stage.Between(640, 760));
    Footpath(stage, {middle, street}, middle + (flip ? 90 : -90), 260, 0xC5D6F0);
    stage.Oval({middle, street + 150}, 330, 70, Ink(0xC5D6F0).Alpha(0.7));
    for (double x : {40.0, 505.0, 935.0, 1385.0})
        Pine(stage, {x, street - 25}, stage.Between(0.8, 1.2), 0x2A8A72, true);
    // The sign of the scale changes with `flip`, so that a cottage turns round together with the
    // layout and does not merely change places.
    Cottage(stage, {plots[0], street - 30}, flip ? -0.95 : 0.95, true);
    Cottage(stage, {middle + (flip ? 260 : -260), street - 45}, 0.8, true);
    Cottage(stage, {plots[1], street + 5}, flip ? 1.15 : -1.15, true);
    FestiveTree(stage, {middle + 60, street + 130}, 1.05);
    LampPost(stage, {middle - 200, street + 150}, 1.05);
    Bench(stage, {middle + 300, street + 175}, 0.85);
    Snowman(stage, {side(stage.Between(180, 320)), stage.Between(800, 860)}, 1);

    stage.Perspective(street, 0.7);
    stage.Stand({60, street + 70, 1365, 900}, 8, "🦌150 🐎150 🎅150 🛷120 ⛄125 🧑‍🎄150");
    stage.Stand(
        {30, street + 50, 1395, 940}, 28,
        "🎁68*+ 🍪54 🥛56 🔔54 🕯️60 🧸72 🐇74 🍬56* 🪵72 🧦62* 🐿️68 🧤58* ☕54 🦉66");
}

/// A frozen pond with skaters, and a cottage and pines across it.
void FrozenPond(Stage& stage, double street, bool flip)
{
    const auto side = [flip](double x) { return flip ? PictureWidth - x : x; };
    // True in rounds 2 and 3 of every four. As the mirroring changes each round, both versions of
    // the far shore are seen from both sides.
    const bool hamlet = stage.Round() % 4 >= 2;
    Cottage(stage, {side(stage.Between(250, 420)), street - 50}, 0.8, true);
    if (hamlet)
        Cottage(stage, {side(stage.Between(950, 1150)), street - 60}, -0.75, true);
    // With a second cottage the pines fill the gap between the two, from 520 to 860; without it
    // they spread from 700 to 1380, over the place it would have had.
    const double near = side(hamlet ? 520 : 700), far = side(hamlet ? 860 : 1380);
    // Mirroring swaps the ends: 520 and 860 become 905 and 565. Taking the smaller one as the left
    // edge keeps the area from turning inside out.
    for (const Spot& spot : stage.Spots({std::min(near, far), street - 50, std::max(near, far), street - 10}, 5))
        Pine(stage, spot.at, 0.8 * spot.scale, 0x2A8A72, true);
    const Point middle = {side(stage.Between(620, 760)), stage.Between(700, 740)};
    const Area rink = Pond(stage, middle, 500, 150, White, {0x9CD5F5, 0xD5F2FF});
    Bench(stage, {side(160), street + 120}, 0.9);
    LampPost(stage, {side(1250), street + 90}, 1);
    Pine(stage, {side(10), 985}, 1.6, 0x23785F, true);
    Snowman(stage, {side(1330), 930}, 0.9);

    stage.Perspective(street, 0.7);
    // Skaters are standing props, so they have to be placed before the rink is reserved. After
    // that, the 60 units of margin keep the larger crowd off the ice and its edge.
    stage.Stand(rink, 9, "⛸️70 🏒80+ 🥌64* 🐧92+ 🛷90 🧣64*");
    stage.Reserve(rink.Grown(60));
    stage.Stand(
        {60, street + 40, 1365, 940}, 26,
        "🧣68* 🧤58* ☕54 🦉66 🐇74 🐦56* 🦊96 🎿84 🐿️68 🪵72 🧸72 🍪54 🐕100 🦌130");
}

/// Chalets up a snowy hillside, with a sledge run down it.
void SledgeHill(Stage& stage, double horizon, bool flip)
{
    const Points crest = Slope(stage, horizon - 120, stage.Between(660, 700), !flip, {0xFBFDFF, 0xC9DCF5});
    stage.Curve(crest, 5, Ink(0xA9C2E8).Alpha(0.8));
    // Puts a foot at a distance below the crest line at that x, so cottages and pines follow
    // whatever height the slope was drawn with.
    const auto on = [&](double x, double below) { return Point{x, HeightAt(crest, x) + below}; };
    // The x of the hill's upper and lower end. Things on the slope are placed by a fraction t
    // between the two, which mirrors them without a `side` function.
    const double high = flip ? 1250 : 170, low = flip ? 250 : 1170;
    // Going downhill the cottages grow and sit farther below the crest: 52.5 or so units at scale
    // 0.65 for t = 0.05, about 63 at 0.93 for t = 0.33.
    for (double t : {0.05, 0.33})
        Cottage(stage, on(std::lerp(high, low, t), 50 + 40 * t), (flip ? -1 : 1) * (0.6 + t), true);
    for (double t : {0.18, 0.45, 0.6})
        Pine(stage, on(std::lerp(high, low, t) + stage.Between(-40, 40), 60), 0.7 + t, 0x2A8A72, true);
    Points run;
    // Yields eleven points. The limit of 1.01 keeps the last one in, however the repeated adding
    // of 0.1 rounds. The run covers 80 percent of the way across, from 170 to 970 when unflipped,
    // while it falls to a height of 900, and the sine sways it by up to 90 units in a little over
    // one full swing.
    for (double t = 0; t < 1.01; t += 0.1)
        run.push_back(Point{std::lerp(high, low, t * 0.8), std::lerp(HeightAt(crest, high) + 70, 900, t)} +
                      Point{90 * std::sin(t * 7), 0});
    // Two strokes along the same points: the narrower, paler one on top leaves a darker rim 9
    // units wide on each side.
    stage.Curve(run, 48, Ink(0xBCD3F0));
    stage.Curve(run, 30, Ink(0xE2EDFB));
    Fence(stage, std::min(high, low) + 350, std::max(high, low) - 150, 790, 0.7, Wood);
    Pine(stage, {flip ? 60.0 : 1370.0, 990}, 1.5, 0x23785F, true);

    stage.Perspective(horizon + 100, 0.5);
    stage.Stand({200, 560, 1225, 690}, 5, "⛷️110 🏂110 🛷90 🧍90 🐕80");
    stage.Stand({60, 700, 1365, 930}, 6, "⛷️130 🏂130 🛷110 ⛄125 🦌140 🐕100");
    stage.Stand({30, 720, 1395, 942}, 25,
                "🎿84+ 🧤58* 🧣68* ☕54 🐇74 🦊90 🐦56* 🪵72 🥌62* 🔔54 🍫52 🧸72 🦉66");
}

} // namespace

// Draws the horizon, paints mountains, pines and snow for all layouts, and passes the first two
// scenes the street line, 160 below the horizon. The hill gets the horizon itself, because its
// crest rises above it.
void SetUpWinterVillage(Stage& stage)
{
    const bool flip = stage.Flipped();
    const double horizon = stage.Between(350, 380) + (flip ? 0 : 30), street = horizon + 160;
    const Ink haze = Sky(stage, horizon, {Hour::Night, Hour::Morning, Hour::Sunset});
    Mountains(stage, horizon + 10, stage.Layout() == 2 ? 150 : 215, 0x8FA3DB, haze, true);
    PineLine(stage, Hills(stage, horizon + 15, 26, 0xDCE9FA), 0x5C93AE, 44);
    Ground(stage, horizon + 75, 0xF6FAFF, 0xD5E5FA);

    if (stage.Layout() == 0)
        VillageSquare(stage, street, flip);
    else if (stage.Layout() == 1)
        FrozenPond(stage, street, flip);
    else
        SledgeHill(stage, horizon, flip);
    // Falls over the whole backdrop, so it has to come after the layout's scenery.
    Snowfall(stage, WholePicture, 150);
    stage.Fly({60, 50, 1365, horizon - 110}, 8,
              stage.IsDark() ? NightFlyers : "❄️56 🕊️72 🐦58*+ 🎈70* 🦅84 🛩️90*");
}

namespace
{

/// A train waiting at a platform, with a village beyond.
void Station(Stage& stage, double horizon, bool flip, Ink grass)
{
    const auto side = [flip](double x) { return flip ? PictureWidth - x : x; };
    const double rail = stage.Between(560, 600);
    for (double x : stage.Shuffled({side(200), side(470)}))
        Cottage(stage, {x, horizon + 110}, stage.Between(0.5, 0.6));
    Tree(stage, {side(760), horizon + 110}, 0.6, 0x4CB050, true);
    Windmill(stage, {side(1150), horizon + 100}, 0.6);
    // Starts the meadow no lower than 60 units above the rails, even if the horizon is low. With
    // rails at 560, a horizon of 300 gives 460, and one of 350 gives 500 rather than 510.
    Meadow(stage, std::min(rail - 60, horizon + 160), grass);
    Track(stage, rail);
    SteamTrain(stage, stage.Between(-80, 40), rail,
               {"🧳84* 🎁76* 📦70 🎸96", "📮70 📦70 🧳84* 🎁76*", "🍉72 🍍90 🍎60 🍇70",
                "🧸80 🎈70* 🎁76* 🪁80*"});
    // Keeps props off the rails and the lower part of the train across the full width. It comes
    // before the first Stand, as nothing is meant to stand there.
    stage.Reserve({0, rail - 20, PictureWidth, rail + 40});
    // The platform is 900 units long, from 90 to 990 or, flipped, from 430 to 1330. The fence
    // takes up the rest of the width, beginning 20 units after it or ending 10 before it.
    const double left = flip ? 430 : 90;
    Platform(stage, left, left + 900, rail);
    Bench(stage, {left + stage.Between(300, 600), rail + 105}, 0.8);
    Fence(stage, flip ? 0 : 1010, flip ? 420 : PictureWidth, rail + 115, 0.8, Cream);
    Flowers(stage, {side(1250), 915}, 1.1);
    Bush(stage, {side(80), 950}, 1.4, 0x3A9E50);

    stage.Perspective(rail, 0.8);
    // The travellers stand on the platform, 40 units in from either end. The two groups after them
    // keep to the ground in front, from rail + 140 down.
    stage.Stand({left + 40, rail + 70, left + 860, rail + 100}, 5,
                "🧳80* 🚶‍♀️140 🧑‍💼140 🐕96 🎒70*");
    stage.Stand({40, rail + 150, 1385, 930}, 5, "🚶‍♂️150 🧑‍🦯150 🚲120* 🛵125* 🐈80");
    stage.Stand(
        {30, rail + 140, 1395, 942}, 25,
        "🧳80* 🎒72* 🕰️62 🗞️60 ☕52 🐦52* 🌷64*+ 🐈80 🪴70 📦70 🥐54 🎫48 🌂66* 🐕90");
}

/// A train on stone arches over a valley with a river.
void ViaductOverValley(Stage& stage, bool flip, Ink grass)
{
    // The river lies 250 units under the rails, and the arches, banks and standing props take
    // their heights from these two lines.
    const double rail = stage.Between(420, 450) + (flip ? 40 : 0), river = rail + 250;
    TreeLine(stage, Hills(stage, rail + 40, 20, grass.Darker(0.08)), 0x4FA377, 14);
    Meadow(stage, river - 70, grass);
    Water(stage, {0, river, PictureWidth, river + 60}, 0x8FE0F0, 0x3A9BD0);
    // The near bank goes over the lower part of the water, and the viaduct over both, down to
    // river + 40. In the other order the bank or the water would cover the piers.
    stage.Mound(Skyline(stage, river + 66, 10), PictureHeight, {0x7CC663, 0x5DB257});
    Viaduct(stage, rail, river + 40, stage.OneOf({0xD9C2A8, 0xC9B8C8}));
    SteamTrain(stage, stage.Between(-120, 60), rail,
               {"🐄115 🐖92 🐑92", "🍉72 🍍90 🍎60 🍇70", "🦒130 🐘120 🐒84", "🎁76* 🧳84* 📦70"});
    // Reserves the whole viaduct, from above the rails to the foot of the arches, and not just a
    // strip along the line as the other railway layouts do.
    stage.Reserve({0, rail - 20, PictureWidth, river + 40});
    Tree(stage, {flip ? 1330.0 : 90.0, 960}, 1.5, 0x3FA55A, true);
    Reeds(stage, {flip ? 300.0 : 1120.0, river + 80}, 1.1);
    Rock(stage, {stage.Between(500, 900), 910}, 0.9);

    stage.Perspective(river, 0.75);
    stage.Stand({40, river + 110, 1385, 930}, 6, "🎣110 🚶‍♀️140 🐄140 🐑110+ 🐎140 🧺70");
    stage.Stand(
        {30, river + 100, 1395, 942}, 22,
        "🐑100+ 🌼52+ 🐇70 🦆70+ 🐸54 🍄56* 🐞44 🦋50* 🪵66 🐌50 🌻80 🦔62 🧺70 🪿80");
    HotAirBalloon(stage, {stage.Between(950, 1200), 130}, 0.9);
}

/// A road that crosses the line by a village, with the barrier down for a coming train.
void LevelCrossing(Stage& stage, bool flip, Ink grass)
{
    const auto side = [flip](double x) { return flip ? PictureWidth - x : x; };
    const double rail = stage.Between(600, 640), road = side(stage.Between(850, 950));
    // The first meadow lies behind the cottages and the second, from rail - 40, in front of them
    // and under the track.
    Meadow(stage, rail - 150, grass);
    for (double x : {side(250), side(520), side(1250)})
        Cottage(stage, {x + stage.Between(-40, 40), rail - 70}, (flip ? -1 : 1) * stage.Between(0.75, 0.9));
    Tree(stage, {side(1050), rail - 80}, 0.9, 0x3FA55A, true);
    Meadow(stage, rail - 40, grass);
    Track(stage, rail);
    // The road is painted over the track, and the box then covers the rails where it crosses, 150
    // units to each side of its centre. The train comes last of these, so that it hides the track
    // and is hidden by nothing here.
    Trail(stage, {road, rail - 60}, road + (flip ? 100 : -100), 300, {0xA8A4B8, 0x8C88A0}, 0xD9D2C0);
    stage.Box({road - 150, rail - 4, road + 150, rail + 30}, {0x9D99AE, 0x85819A});
    // The train's x follows from the road and not from the dice: 190 units past it when flipped,
    // 1000 before it otherwise.
    SteamTrain(stage, flip ? road + 190 : road - 1000, rail, {"🐄115 🐖92 🐑92", "🍉72 🍍90 🍎60 🍇70"});
    stage.Reserve({0, rail - 20, PictureWidth, rail + 40});
    CrossingGate(stage, {road + (flip ? 175 : -175), rail + 90}, flip ? -1 : 1);
    Fence(stage, flip ? 0 : road + 190, flip ? road - 190 : PictureWidth, rail + 110, 0.85, Cream);
    Flowers(stage, {side(200), 915}, 1.1);
    Daisies(stage, {0, rail + 120, PictureWidth, 945}, 10);

    stage.Perspective(rail, 0.8);
    // Holds the road free between the rails and 200 units in front of them, where the barrier
    // stands. The two vehicles are then asked for from rail + 220 down, just short of that space.
    stage.Reserve({road - 170, rail + 30, road + 170, rail + 200});
    stage.Stand({road - 120, rail + 220, road + 120, 920}, 2, "🚗150* 🚙150* 🚲120* 🛵125*");
    stage.Stand({40, rail + 130, 1385, 930}, 5, "🚶‍♀️150 🐕100 🐄150 🚜150 🐐120 🧍110");
    stage.Stand(
        {30, rail + 110, 1395, 942}, 26,
        "🐓84 🐥50+ 🌾80+ 🐿️68 🍄56* 🐞44 🦋50* 🍎52 🐌52 🦔64 🪵66 📮70 🌷60*+ 🐈80");
}

} // namespace

void SetUpRailway(Stage& stage)
{
    const bool flip = stage.Flipped();
    // Lowers the horizon by 30 in rounds 2 and 3 of every four, to between 320 and 350. Combined
    // with the mirroring, a layout goes through four versions.
    const double horizon = stage.Between(290, 320) + (stage.Round() % 4 < 2 ? 0 : 30);
    const Ink haze = Sky(stage, horizon, {Hour::Morning, Hour::Noon, Hour::Sunset}), grass = Grass(stage);
    Mountains(stage, horizon + 10, stage.Layout() == 1 ? 230 : 170, 0x8C9FD9, haze, true);
    TreeLine(stage, Hills(stage, horizon + 5, 22, Ink(0x6FB88A).Mix(haze, 0.3)), 0x4FA377, 20);
    Fields(stage, horizon + 45, grass);

    if (stage.Layout() == 0)
        Station(stage, horizon, flip, grass);
    else if (stage.Layout() == 1)
        ViaductOverValley(stage, flip, grass);
    else
        LevelCrossing(stage, flip, grass);
    CornerLeaves(stage, 0x2F8F52);
    stage.Fly({60, 50, 1365, horizon - 40}, 8, "🕊️74 🐦58* 🛩️96* 🦋54* 🪁90* 🦅84");
}

namespace
{

/// Tents and a camper on a lake shore, round a fire.
void LakeShore(Stage& stage, double horizon, bool flip)
{
    const double shore = horizon + 170;
    // Water, beach and meadow overlap in turn: the water ends at shore + 20, the beach starts near
    // shore - 6, and the meadow at shore + 14. Each covers the lower edge of the one before, so no
    // gap shows between them.
    Water(stage, {0, horizon + 36, PictureWidth, shore + 20}, 0x8FD6F0, 0x3A9BD0);
    stage.Mound(Skyline(stage, shore - 6, 10), shore + 40, 0xE3CF9C);
    Meadow(stage, shore + 14, 0x5DB257);
    const auto side = [flip](double x) { return flip ? PictureWidth - x : x; };
    Pine(stage, {side(150), shore + 60}, 1.3);
    Pine(stage, {side(30), shore + 130}, 1.9, 0x247F5E);
    Pine(stage, {side(1390), shore + 110}, 1.75, 0x247F5E);
    const std::vector<double> pitches = {side(370), side(1040)};
    stage.Oval({720, shore + 230}, 250, 62, Ink(0xD9BE8A).Alpha(0.85));
    Tent(stage, {pitches[0] - 20, shore + 150}, flip ? -1.1 : 1.1);
    // Swaps the camper for a second tent every two rounds, so that both are seen in either
    // direction.
    if (stage.Round() % 4 < 2)
        Camper(stage, {pitches[1], shore + 135}, flip ? 1.05 : -0.9);
    else
        Tent(stage, {pitches[1] + 30, shore + 120}, flip ? 0.95 : -0.95);
    Campfire(stage, {720, shore + 235}, 1.1);
    Rock(stage, {side(stage.Between(220, 480)), 915}, 1);
    Bush(stage, {side(stage.Between(950, 1200)), 930}, 1.05, 0x35964F);

    stage.Perspective(horizon, 0.62);
    // The lake needs no reservation: the standing props start 80 units below the shore line, while
    // the water ends 20 below it.
    stage.Swim({200, horizon + 85, 1300, shore - 30}, 6, "🛶150 🚣140 🦆84+ 🦢100 ⛵140*");
    stage.Stand({60, shore + 110, 1365, 920}, 6, "🦌150 🚲135* 🎸120 🦡100 🦫100");
    stage.Stand({30, shore + 80, 1395, 942}, 25,
                "🎒80* 🪵76 🍄56*+ 🥾62 🔦58* 🐿️70 🦔64 🐇72 🪓72 🧭52 🍳66 🦨76 🎣92");
}

/// A ring of tents on an open meadow below the peaks.
void MountainMeadow(Stage& stage, double horizon, bool flip)
{
    Meadow(stage, horizon + 40, 0x6CBF5A);
    Daisies(stage, {0, horizon + 120, PictureWidth, 945}, 9);
    const auto side = [flip](double x) { return flip ? PictureWidth - x : x; };
    // An area one unit wide with a single spot holds the hut at x 1100, or 325 when flipped, and
    // leaves only its height and scale to chance.
    for (const Spot& spot : stage.Spots({side(1100), horizon + 60, side(1100) + 1, horizon + 90}, 1))
        Cottage(stage, spot.at, flip ? 0.6 : -0.6);
    PineLine(stage, Skyline(stage, horizon + 70, 8), 0x3F8C82, 8);
    // The tents are offsets from the fire, two behind it on either side and one slightly in front,
    // so the ring keeps its shape wherever the fire falls.
    const Point fire = {side(stage.Between(640, 780)), stage.Between(700, 740)};
    Tent(stage, fire + Point{flip ? 300.0 : -300.0, -110}, flip ? -0.85 : 0.85);
    Tent(stage, fire + Point{flip ? -260.0 : 260.0, -130}, flip ? 0.8 : -0.8);
    Tent(stage, fire + Point{flip ? -420.0 : 420.0, 40}, flip ? 1.05 : -1.05);
    stage.Oval(fire + Point{0, 5}, 190, 50, Ink(0xD9BE8A).Alpha(0.85));
    Campfire(stage, fire, 1.05);
    Pine(stage, {side(40), 980}, 1.8, 0x247F5E);
    Rock(stage, {side(stage.Between(330, 480)), 900}, 1.1);

    stage.Perspective(horizon, 0.55);
    stage.Stand({60, horizon + 160, 1365, 920}, 8, "🐐130 🦌150 🐄150 🧗130 🐕100 🚲130*");
    stage.Stand(
        {30, horizon + 140, 1395, 942}, 26,
        "🎒80* 🥾62+ 🗺️66 🧭52 🔭90* 🍫52 🏕️80 🌼52+ 🐿️70 🦋50* 🐝48 🍳66 ☕54 🪵76 🦔64");
}

/// A waterfall into a pool, with a camp on the bank.
void WaterfallPool(Stage& stage, double horizon, bool flip)
{
    Meadow(stage, horizon + 60, 0x5DB257);
    const auto side = [flip](double x) { return flip ? PictureWidth - x : x; };
    // The pool takes its x from this, 60 units towards the middle of the picture, and the rock
    // from the pool. The pool is painted after the fall, so it covers the fall's foot where they
    // meet.
    const double fall = side(stage.Between(330, 420));
    Waterfall(stage, fall, horizon - 40, horizon + 240, 0x8C8FA8);
    const Point pool = {fall + (flip ? -60 : 60), horizon + 330};
    const Area water = Pond(stage, pool, 330, 95, 0x9A9AB0, {0x45B5CE, 0x8FE3E0});
    Tent(stage, {side(1020), horizon + 260}, flip ? 1 : -1);
    Campfire(stage, {side(880), horizon + 420}, 1);
    Pine(stage, {side(1330), horizon + 230}, 1.5, 0x247F5E);
    Pine(stage, {side(700), horizon + 150}, 0.9);
    Bush(stage, {side(1250), 930}, 1.2, 0x35964F);
    Rock(stage, pool + Point{flip ? 320.0 : -320.0, 60}, 1);

    stage.Perspective(horizon + 60, 0.6);
    stage.Swim(water, 4, "🦆80+ 🏊120 🐟60* 🛶130");
    stage.Reserve(water.Grown(50));
    stage.Stand({60, horizon + 300, 1365, 920}, 6, "🦫110 🦝100 🦌150 🚶‍♀️140 🎣110");
    stage.Stand(
        {30, horizon + 280, 1395, 942}, 26,
        "🎒80* 🪵76 🍄56*+ 🥾62 🔦58* 🐿️70 🦔64 🐸56 🪓72 🧺70 🦉66 🌭60 ☕54 🐇72");
}

} // namespace

// Paints sky, peaks and a line of pines for every layout, with the horizon 20 units higher for the
// waterfall and the tallest peaks above the meadow. Leaves and fireflies go over the finished
// scene.
void SetUpCampsite(Stage& stage)
{
    const bool flip = stage.Flipped();
    const double horizon = stage.Between(350, 390) + (stage.Layout() == 2 ? -20 : 0);
    const Ink haze = Sky(stage, horizon, {Hour::Night, Hour::Sunset, Hour::Noon, Hour::Morning});
    Mountains(stage, horizon + 5, stage.Layout() == 1 ? 320 : 260, 0x7C88C8, haze, true);
    PineLine(stage, Hills(stage, horizon + 5, 10, 0x4C9A86), 0x3F8C82, 70);
    if (stage.Layout() == 0)
        LakeShore(stage, horizon, flip);
    else if (stage.Layout() == 1)
        MountainMeadow(stage, horizon, flip);
    else
        WaterfallPool(stage, horizon, flip);
    CornerLeaves(stage, 0x27804F);
    Fireflies(stage, {0, horizon + 100, PictureWidth, 900}, 24);
    stage.Fly({160, 50, 1300, horizon - 70}, 7,
              stage.IsDark() ? NightFlyers : "🦅90 🐦58* 🦋54* 🕊️72 🚁92* 🪂96*");
}

namespace
{

/// The sky through the trees, and the woods beyond.
void WoodlandLight(Stage& stage, double floor)
{
    stage.Box({0, 0, PictureWidth, floor + 60}, {0xFFD88A, 0xFFF4D2});
    // Draws distant trunks as two layers of eleven lines, the darker layer over the paler. The
    // area has no height, so each line starts at the upper edge, and its foot shifts by the
    // remainder of its pick: 37 gives 7 - 15 = -8. The trees and meadow painted next cover the
    // feet.
    for (Ink mist : {Ink(0xF5CF94), Ink(0xE3AC76)})
        for (const Spot& spot : stage.Spots({0, 0, PictureWidth, 0}, 11))
            stage.Line({spot.at, {spot.at.x + spot.pick % 30 - 15, floor + 30}}, 24 * spot.scale, mist);
    TreeLine(stage, Hills(stage, floor - 30, 16, 0xE3B562), 0xE59A4C, 30);
    Meadow(stage, floor, 0xB5B544);
}

void FallenLeaves(Stage& stage, double floor)
{
    // Starts 20 units below the given line and reaches the bottom edge. It has to follow the
    // ground it lies on. Called after a path it strews that too, and called before a stream it
    // leaves the water clear.
    Flecks(stage, {0, floor + 20, PictureWidth, PictureHeight}, 260, 11, {0xE8742F, 0xD9463E, 0xF7B733, 0xB5603A});
}

/// Trunks on both sides and leaves overhead.
void WoodFrame(Stage& stage, double floor, bool flip)
{
    // Sets slim trunks first and thick ones, 105 units lower, after them, so the near pair
    // overlaps the far one. The canopy then covers the trunks' upper ends. Callers paint their
    // main subject first, to have it framed.
    for (double x : {380.0, 1060.0})
        Trunk(stage, {x + stage.Between(-40, 40), floor + 45}, 56, 0x9C6642);
    for (double x : {150.0, 1270.0})
        Trunk(stage, {x + stage.Between(-40, 40) + (flip ? 40 : -40), floor + 150}, 104, 0x8A5638);
    Canopy(stage, 150, {0xF08A2E, 0xE0532F, 0xF5B82E, 0xD9702A});
    SunRays(stage, 800, 0.2);
}

/// A path through a clearing, to a cottage or a great tree.
void Clearing(Stage& stage, double floor, bool flip)
{
    WoodlandLight(stage, floor);
    // The two ranges do not meet: 600 to 700 when flipped, 730 to 830 otherwise. The path bends
    // back across the middle, and the cottage or tree is placed by the same x to close its far
    // end.
    const double way = flip ? stage.Between(600, 700) : stage.Between(730, 830);
    Footpath(stage, {way, floor + 5}, way + (flip ? 150 : -150), 330, 0xEBC98F);
    FallenLeaves(stage, floor);
    if (stage.Round() % 4 < 2)
        Cottage(stage, {way + 45, floor + 14}, flip ? -0.85 : 0.85);
    else
        Tree(stage, {way + 90, floor + 10}, 1.1, 0xE8612F, true);
    WoodFrame(stage, floor, flip);
    Bush(stage, {flip ? 955.0 : 470.0, floor + 75}, 1, 0xD9702A, false);
    Rock(stage, {flip ? stage.Between(330, 480) : stage.Between(950, 1100), floor + 180}, 0.9);

    stage.Perspective(floor, 0.66);
    stage.Stand({60, floor + 90, 1365, 920}, 8, "🦌165 🦡110 🦃110 🦨100 🚶‍♂️160 🐻150");
    stage.Stand(
        {30, floor + 60, 1395, 942}, 27,
        "🍄64*+ 🦔76 🐿️82 🐇78 🌰48+ 🎃80 🪵82 🧺82 🐌56 🍎50 🦉76 🥾62 🪺62 ☂️84*");
}

/// A stream through the wood, with a plank bridge across it and stepping stones.
void StreamAndBridge(Stage& stage, double floor, bool flip)
{
    WoodlandLight(stage, floor);
    FallenLeaves(stage, floor);
    const double far = flip ? stage.Between(850, 950) : stage.Between(480, 580);
    const Points course = Stream(stage, {far, floor + 10}, far + (flip ? -380 : 380), 300);
    // A third of the way along the returned course, counted in points from the far end. The bridge
    // and the area reserved for it both hang on this point.
    const Point crossing = course[course.size() / 3];
    Footbridge(stage, crossing + Point{0, 20}, 0.9);
    // Sets a rock at every second point of the last third, leaving out the very last. An index
    // divisible by four goes 140 to the left and the others 120 to the right: with 12 points, rock
    // 8 lies left and rock 10 right.
    for (size_t i = course.size() * 2 / 3; i + 1 < course.size(); i += 2)
        Rock(stage, course[i] + Point{i % 4 ? 120.0 : -140.0, 10}, 0.7);
    WoodFrame(stage, floor, flip);
    Fern(stage, {flip ? 1000.0 : 420.0, floor + 110}, 1.1, 0x6FA03A);
    Bush(stage, {flip ? 430.0 : 990.0, floor + 90}, 0.9, 0xD9702A, false);
    Reeds(stage, course[course.size() / 2] + Point{flip ? 170.0 : -170.0, 0}, 1);

    stage.Perspective(floor, 0.66);
    stage.Reserve({crossing.x - 190, crossing.y - 60, crossing.x + 190, crossing.y + 40});
    stage.Stand({60, floor + 90, 1365, 920}, 7, "🦌165 🦫110 🦦110 🚶‍♀️160 🦊110 🦆80+");
    stage.Stand(
        {30, floor + 60, 1395, 942}, 25,
        "🐸56+ 🐟56* 🍄64*+ 🦔76 🐿️82 🍂60+ 🪵82 🐌56 🦉76 🍁56 🐛52 🎣90 🪺62 🌰48+");
}

/// Rows of fruit trees in the open, with ladders and full crates.
void OrchardHarvest(Stage& stage, double floor, bool flip)
{
    // Brings its own sky, because this layout lies in the open and does without the woodland
    // backdrop the other two start with.
    const Ink haze = Sky(stage, floor - 120, {Hour::Morning, Hour::Sunset, Hour::Noon});
    TreeLine(stage, Hills(stage, floor - 110, 30, Ink(0xD9B45A).Mix(haze, 0.3)), 0xD98A3A, 18);
    Fields(stage, floor - 80, 0xC5B544);
    Meadow(stage, floor + 20, 0xA9B844);
    FallenLeaves(stage, floor + 60);
    const auto side = [flip](double x) { return flip ? PictureWidth - x : x; };
    if (stage.Round() % 4 < 2)
        Barn(stage, {side(1180), floor + 30}, flip ? -0.8 : 0.8);
    else
        Cottage(stage, {side(1180), floor + 30}, flip ? -0.85 : 0.85);
    // Kept in a variable because the list's colours live only as long as it does, and both rows of
    // trees draw from them.
    const std::initializer_list<Ink> leaves = {0xE8742F, 0x8CB83A, 0xF5B82E, 0xD9552F};
    // Walks inward from the mirrored start, so the step and the test both depend on `flip`. Either
    // way it plants five trees, at 120 to 1040 or at 1305 down to 385, which leaves room for the
    // barn and takes the same number of throws.
    for (double x = side(120); flip ? x > 380 : x < 1050; x += flip ? -230 : 230)
        Tree(stage, {x + stage.Between(-30, 30), floor + 60}, 0.75, stage.OneOf(leaves), true);
    // The order matters beyond the trees: the ladder leans by the first and a crate stands by the
    // second, so the shuffle also swaps those.
    const std::vector<double> front = stage.Shuffled({side(260), side(720)});
    for (double x : front)
        Tree(stage, {x, floor + 230}, 1.2, stage.OneOf(leaves), true);
    Ladder(stage, {front[0] + 70, floor + 235}, 1.1);
    Crate(stage, {front[1] + 150, floor + 260}, 1, 0xF0453F);
    Crate(stage, {side(1090), floor + 330}, 1.15, stage.OneOf({0x9CCB3F, 0xF7B733}));
    HayBale(stage, {side(1300), floor + 250}, 0.9);

    stage.Perspective(floor, 0.66);
    stage.Stand({60, floor + 120, 1365, 920}, 7, "🧑‍🌾150 👩‍🌾150 🐎150 🐕100 🚜150 🧍110");
    stage.Stand(
        {30, floor + 100, 1395, 942}, 25,
        "🍎50+ 🍐52+ 🧺82 🥧70 🎃80+ 🪣66* 🍂58 🐿️82 🦔76 🐦60* 🐓84 🥤54 🐝48 🪵82 🍏50");
}

} // namespace

// Draws only the floor line and hands over at once, since the layouts do not share a sky. Mirrored
// pictures have the floor between 460 and 510, the others between 500 and 550.
void SetUpAutumnWood(Stage& stage)
{
    const bool flip = stage.Flipped();
    const double floor = stage.Between(480, 530) + (flip ? -20 : 20);
    if (stage.Layout() == 0)
        Clearing(stage, floor, flip);
    else if (stage.Layout() == 1)
        StreamAndBridge(stage, floor, flip);
    else
        OrchardHarvest(stage, floor, flip);
    CornerLeaves(stage, 0xB5702A);
    // Starts at 190, well below the 50 or 60 of the other places, which leaves the upper part of
    // the picture to the leaves.
    stage.Fly({60, 190, 1365, floor - 20}, 12, "🍁56 🍂58 🐦64* 🦋58* 🪶56 🐝48 🍃54");
}

} // namespace pelmora::sample
