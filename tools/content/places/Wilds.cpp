/*
 * Builds jungle, savanna, oasis, arctic and dinosaur scenes on a Stage. A scene picks its numbers
 * and colours first, paints from the far background forward, and then places its figures as lists
 * of symbols. The layout, the round and, for the oasis and dinosaur scenes, an Arrangement decide
 * which variant is built. Points and areas returned by the painting helpers are kept and reused,
 * so swimmers, crossings and reserved ground follow the water that was drawn. Order matters twice:
 * later shapes cover earlier ones, and areas are reserved between placements to affect what is
 * placed next.
 */
#include "places/Place.h"

#include "scenery/Buildings.h"
#include "scenery/Land.h"
#include "scenery/Landmarks.h"
#include "scenery/Ornaments.h"
#include "scenery/Outings.h"
#include "scenery/Plants.h"
#include "scenery/Sky.h"

namespace pelmora::sample
{

namespace
{

/// The light of a forest under its own leaves, which a place without a sky varies instead of the hour.
struct ForestLight
{
    // The members are filled by position in JungleLight, so a new or moved member needs the same
    // change in its three rows.
    Fill air;
    Ink farTrunks, foliage, grass, undergrowth, canopy, corner;
    // Strength handed to SunRays. Zero means no rays, and callers test for it before drawing.
    double rays;
    // True just in the row whose rays are 0, so a forest shows either sun rays or rain, never
    // both.
    bool rain;
};

/// The clear green of midday, the gold of late afternoon and the blue-green of rain.
ForestLight JungleLight(const Stage& stage)
{
    // One whole row is returned, which keeps air, plants and weather matched. The rows carry rays
    // of 0.16, 0.34 and 0, and the last one sets rain.
    return stage.InTurn<ForestLight>(
        {{{0x7FD9C0, 0xDDF7C4}, 0x7CCBA5, 0x3FA878, 0x4FB04F, 0x2F9E52, 0x23905A, 0x1B7A4E, 0.16, false},
         {{0xEFB45E, 0xFBEAB4}, 0xC9A86E, 0x7A9E3E, 0x8CB043, 0x5E9A38, 0x4F862A, 0x3F6A22, 0.34, false},
         {{0x4A8C9E, 0xA9D6CF}, 0x5F9A9A, 0x2A8070, 0x3A8F6A, 0x237A5E, 0x145E50, 0x0F5A46, 0, true}});
}

// Draws the log in coordinates of its own around zero, with the shadow first so that the trunk
// covers it, and the cut end last over the trunk's right tip.
void FallenLog(Stage& stage, Point at, double scale, Ink bark)
{
    // The result stays in a named variable until the function ends. Without a name it would be
    // destroyed at the end of this statement, before the shapes below are drawn.
    const auto placed = stage.At(at, scale);
    stage.Reserve({-170, -70, 170, 10});
    stage.Oval({0, 4}, 180, 14, Shadow);
    stage.Line({{-160, -22}, {150, -38}}, 50, bark);
    stage.Line({{-150, -36}, {140, -52}}, 10, bark.Lighter(0.18));
    stage.Disc({152, -38}, 25, bark.Lighter(0.35));
    stage.Disc({152, -38}, 13, bark.Lighter(0.15));
    // The height follows the slope of the log, which rises to the right: x of -110, -20 and 70
    // gives y of -42.5, -47 and -51.5.
    for (double x : {-110.0, -20.0, 70.0})
        stage.Oval({x, -48 - x * 0.05}, 34, 10, 0x4F9E3A);
}

/// The forest's tallest plant by the round: a palm, a giant fern or a fallen log.
void JungleGiant(Stage& stage, Point at, const ForestLight& light)
{
    // Rounds 0, 3 and 6 give the palm, 1 and 4 the fern, 2 and 5 the log. SetUpJungle also reads
    // the round modulo 2, so plant and scene variant repeat together after six rounds.
    switch (stage.Round() % 3)
    {
    case 0:
        return Palm(stage, at, 1.05);
    case 1:
        return Fern(stage, at + Point{40, 0}, 2.3, light.undergrowth.Lighter(0.1));
    default:
        return FallenLog(stage, at + Point{40, 10}, 1, 0x7A5A3E);
    }
}

// Strokes fall 58 times the spot's scale but lean a fixed 14 to the left, so short ones slant
// more: at scale 0.5 a stroke drops 29.
void Rain(Stage& stage, Area area, int count)
{
    for (const Spot& spot : stage.Spots(area, count))
        stage.Line({spot.at, spot.at + Point{-14, 58 * spot.scale}}, 2.2, White.Alpha(0.4));
}

} // namespace

// Layout 0 has a waterfall and pool, 1 the ruins and 2 a river. All three hang on the one
// horizontal position in falls, which the path, vines and plants also use.
void SetUpJungle(Stage& stage)
{
    const int layout = stage.Layout();
    // Switches between the two versions of whichever layout is drawn, such as one high fall or two
    // lower ones.
    const bool other = stage.Round() % 2 == 1;
    const ForestLight light = JungleLight(stage);
    // From here on floor is the far edge of the ground and falls the x of the main feature. Most
    // later positions are offsets from these two, so changing either range moves the whole scene.
    const double floor = stage.Between(530, 570), falls = stage.Between(560, 860);
    // Reaches 60 below the floor so that no bare strip can show where the meadow begins.
    stage.Box({0, 0, PictureWidth, floor + 60}, light.air);
    // The area has no height, so the trunks all start at the top edge. The pick shifts the foot
    // sideways: 0 puts it 30 to the left, 59 puts it 29 to the right.
    for (const Spot& spot : stage.Spots({0, 0, PictureWidth, 0}, 12))
        stage.Line({spot.at, {spot.at.x + spot.pick % 60 - 30, floor}}, 22 * spot.scale, light.farTrunks);
    // Higher clumps are paler and so look farther away: 150 above the floor lightens by 0.375, 40
    // above it by 0.1.
    for (const Spot& spot : stage.Spots({0, floor - 150, PictureWidth, floor - 40}, 10))
        Foliage(stage, spot.at, 130 * spot.scale, 105, light.foliage.Lighter((floor - spot.at.y) / 400));
    // Starts 10 above the floor to cover the feet of the far trunks, which end exactly on it.
    Meadow(stage, floor - 10, light.grass);
    if (layout == 1)
    {
        // The ruins of a temple in a clearing: two pyramids, or one great one among fallen stones.
        if (other)
        {
            Pyramid(stage, {falls, floor + 20}, 1.15);
            // Stones farther from the pyramid lie lower in the picture: 300 away gives floor + 90,
            // 420 away gives floor + 102.
            for (double x : {-330.0, 300.0, 420.0})
                Rock(stage, {falls + x, floor + 60 + std::abs(x) * 0.1}, 1.1, 0xB5A58A);
        }
        else
        {
            Pyramid(stage, {falls, floor + 30}, 0.8);
            // The small pyramid goes to the side with more room: falls at 800 puts it at 400,
            // falls at 600 puts it at 1000.
            Pyramid(stage, {falls + (falls > 710 ? -400 : 400), floor + 40}, 0.5);
        }
    }
    // Gets a value in layouts 0 and 2 only. The swimming block further down therefore skips layout
    // 1.
    Area water;
    const Point pool = {falls, floor + 85};
    if (layout == 0)
    {
        water = Pond(stage, pool, 330, 105, 0xB5A56A, {0x2FB8CE, 0x7FE8DC});
        // One high fall, or two lower ones side by side.
        if (other)
            for (double x : {-110.0, 110.0})
                Waterfall(stage, falls + x, stage.Between(300, 340), floor + 25, 0x8E94A8);
        else
            Waterfall(stage, falls, stage.Between(200, 250), floor + 25, 0x8E94A8);
        LilyPad(stage, pool + Point{-230, 20}, 1);
        // Lowers the top edge to 15 below the pool's centre, which keeps swimmers clear of the
        // foot of the falls. With floor at 550 the falls end at 575 and swimming starts at 650.
        water = {water.left, pool.y + 15, water.right, water.bottom};
    }
    else if (layout == 2)
    {
        // The river ends at the mirrored x: falls at 600 leads it to 825. Points 8 and 14 are read
        // below, so the trail must have at least 15 points.
        const Points river = Trail(stage, {falls, floor}, 1425 - falls, 330, {0x2FB8CE, 0x1F8FA8}, 0xB5A56A);
        // Reserves a small patch at each bend instead of one box round the river, which would also
        // take the dry ground beside it.
        for (Point bend : river)
            stage.Reserve({bend.x - 100, bend.y - 24, bend.x + 100, bend.y + 24});
        // Swimmers get a box 300 wide at point 14, while the crossing is built at point 8, so the
        // two use different stretches of the river.
        water = Area{-150, -22, 150, 26}.Moved(river[14]);
        // A rope bridge over the river, or stepping stones across it.
        if (other)
            for (double x : {-90.0, -30.0, 30.0, 90.0})
                Rock(stage, river[8] + Point{x, 14 + std::abs(x) * 0.05}, 0.6, 0x9A9486);
        else
            Bridge(stage, river[8] + Point{0, 10}, 1.1, Wood);
    }
    else
        Footpath(stage, {falls, floor + 20}, falls + stage.Between(-250, 250), 280, 0xC9B583);

    // Stands in the half away from the main feature: falls at 800 gives 300, falls at 600 gives
    // 1080.
    JungleGiant(stage, {falls > 710 ? 300.0 : 1080.0, floor + 40}, light);
    Trunk(stage, {70, floor + 150}, 100, 0x7A5A3E);
    Trunk(stage, {1350, floor + 120}, 88, 0x7A5A3E);
    // Vines within 200 of falls hang to just 55 percent of their length, so one of 400 stops at
    // 220 and leaves the main feature in view. They are drawn before the canopy, which then covers
    // their upper ends.
    for (const Spot& spot : stage.Spots({130, 230, 1300, 400}, layout == 2 ? 9 : 6))
        Vine(stage, spot.at.x, std::abs(spot.at.x - falls) < 200 ? spot.at.y * 0.55 : spot.at.y);
    Canopy(stage, 120, {light.canopy, light.canopy.Lighter(0.12), light.canopy.Darker(0.1)});
    if (light.rays > 0)
        SunRays(stage, 750, light.rays);
    if (light.rain)
        Rain(stage, {0, 120, PictureWidth, floor + 200}, 90);
    Fern(stage, {falls - 350, floor + 70}, 0.95, light.undergrowth);
    Bush(stage, {falls + 370, floor + 70}, 1.1, light.undergrowth);
    Flowers(stage, {stage.Between(400, 1000), 930}, 1.2);
    CornerLeaves(stage, light.corner);

    stage.Perspective(floor, 0.72);
    // The ruins have no water, and their water area was never filled in.
    if (layout != 1)
    {
        stage.Swim(water, 3, layout == 0 ? "🐊140 🦩120 🦛125" : "🛶140 🐊140 🐢90");
        // Reserved after the swimmers are placed, so that it affects the Stand calls below and not
        // them. The pool uses a box around its centre because its water area was cut down above.
        stage.Reserve(layout == 0 ? Area{-320, -100, 320, 108}.Moved(pool) : water.Grown(40));
        stage.Put({falls - 130, floor - 270}, "🐒84 🦜84");
    }
    // The few large animals are placed before the 27 smaller things, while the ground is still
    // mostly free. ByLayout takes its lists in the order of layouts 0, 1 and 2.
    stage.Stand({60, floor + 100, 1365, 925}, 8,
                stage.ByLayout("🐅160 🦍140 🐆155 🦧125 🐘165 🦚135",
                               "🐘165 🧭70 🦏150 🐆155 🐗120 🦥110",
                               "🦛130 🦧125 🐅160 🦍140 🐃140"));
    stage.Stand(
        {30, floor + 80, 1395, 942}, 27,
        stage.ByLayout(
            "🐒92 🐍84* 🦎72* 🌺60*+ 🍍76 🥥56 🍌62 🐢76 🦜84 🪲50* 🐛54 🥭52 🍄56*",
            "🏺80 🗿96 💎52* 🗝️58 📜62 🕯️60 🐍84* 🦂60 🦎72* 🪲50* 🍄56* 🌺60*+ 🐒92 🎒76*",
            "🐸60 🐢76 🦆70 🌺60*+ 🍌62 🥭52 🐍84* 🪷64 🐛54 🦎72* 🐌54 🍍76 🦜84"));
    stage.Fly({130, 150, 1300, floor - 40}, 11,
              stage.ByLayout("🦜88 🦋62*+ 🐦60* 🐝48 🍃54", "🦇80 🦋62*+ 🦜88 🍃54",
                             "🦜88 🦩96 🦋62*+ 🐝48 🪰40"));
}

void SetUpSavanna(Stage& stage)
{
    const int layout = stage.Layout();
    // Layout 2 lies 40 lower, between 410 and 460, which leaves more sky for its taller mountain.
    const double horizon = stage.Between(370, 420) + (layout == 2 ? 40 : 0);
    const Ink haze = Sky(stage, horizon, {Hour::Sunset, Hour::Noon, Hour::Morning});
    Mountains(stage, horizon + 5, layout == 2 ? 260 : 150, 0xA58CC4, haze, layout == 2);
    // Hills returns the outline it drew, and the trees are set along that same line, so they
    // follow the ridge whatever its shape.
    TreeLine(stage, Hills(stage, horizon + 8, 8, 0xD9C070), 0x9CA85A, 12);
    Meadow(stage, horizon + 34, layout == 1 ? Ink(0xC9B048) : Ink(0xE0B84C));
    if (layout != 1)
        HotAirBalloon(stage, {stage.Between(560, 800), stage.Between(110, 190)}, 0.95);

    // The two sides come in random order but always differ. Things placed by sides[0] and sides[1]
    // thus start 720 apart without any overlap check.
    const std::vector<double> sides = stage.Shuffled({340, 1060});
    Area water;
    if (layout == 0)
    {
        Footpath(stage, {720, horizon + 50}, sides[0], 260, 0xE3A565);
        Acacia(stage, {sides[1], horizon + 70}, 0.65);
        Acacia(stage, {700, horizon + 48}, -0.4);
        Acacia(stage, {sides[0] - 50, horizon + 150}, stage.Between(1.3, 1.55));
        // The hole lies 80 left of the side the big acacia does not use. The reeds are placed from
        // this point and move with it.
        const Point hole = {sides[1] - 80, stage.Between(660, 740)};
        water = Pond(stage, hole, 270, 84, 0xC9955A);
        Reeds(stage, hole + Point{250, 10}, 1);
        Rock(stage, {sides[1] + 150, horizon + 140}, 1.2, 0xC29A84);
    }
    else if (layout == 1)
    {
        // A camp under a rocky outcrop, where the jeeps set out from.
        Rock(stage, {sides[0], horizon + 120}, 2.8, 0xC29A84);
        Rock(stage, {sides[0] + 140, horizon + 135}, 1.6, 0xB08C7A);
        // The tents flank the fire, 120 to its left and 110 to its right, and stand higher in the
        // picture, so the fire is in front of them.
        Tent(stage, {sides[1] - 120, horizon + 170}, 0.85);
        Tent(stage, {sides[1] + 110, horizon + 200}, -0.95);
        Campfire(stage, {sides[1], horizon + 300}, 0.9);
        Acacia(stage, {720, horizon + 40}, 0.55);
        Acacia(stage, {sides[0] + stage.Between(-80, 80), 910}, -1.4);
        Footpath(stage, {sides[1], horizon + 220}, 720, 200, 0xE3A565);
    }
    else
    {
        // A river that the herds cross below the mountain.
        const Points river = Trail(stage, {sides[0], horizon + 40}, sides[1], 300, {0x7FCFE0, 0x3A9BC8}, 0xD9B46A);
        for (Point bend : river)
            stage.Reserve({bend.x - 90, bend.y - 24, bend.x + 90, bend.y + 24});
        // Reads the eleventh point, so the trail must be at least that long.
        water = Area{-110, -20, 110, 20}.Moved(river[10]);
        // Both acacias stand at the river's near end. With sides of 340 and 1060 this one is at
        // 1160 and the next at 1260; with the sides swapped they are at 240 and 160.
        Acacia(stage, {sides[1] + (sides[1] > 700 ? 100 : -100), horizon + 90}, 0.8);
        Acacia(stage, {sides[0] > 700 ? 160.0 : 1260.0, horizon + 210}, 1.35);
        Rock(stage, {720, 900}, 1.1, 0xC29A84);
    }
    Bush(stage, {stage.Between(500, 900), 935}, 1.05, 0x8CA83F);
    CornerLeaves(stage, 0x8C9A35);

    stage.Perspective(horizon + 40, 0.52);
    // The camp has no water, so its area is still unset here. In the other layouts the swimmers go
    // in before the ground around them is reserved.
    if (layout != 1)
    {
        stage.Swim(water, layout == 0 ? 4 : 2, layout == 0 ? "🦛140 🐊135 🦩135+" : "🐊135 🦛140");
        stage.Reserve(water.Grown(62));
    }
    // The camp gets 9 large figures instead of 15, as tents and rocks already take up part of its
    // ground.
    stage.Stand({40, horizon + 100, 1385, 920}, layout == 1 ? 9 : 15,
                stage.ByLayout("🦒185+ 🐘175+ 🦏150 🦛140 🐆140 🐃145",
                               "🦁150 🦓150+ 🚙150* 🦒180 🚶‍♀️150 🐗120",
                               "🐃145+ 🦓150+ 🐘175+ 🦒185 🦬150+ 🦌140"));
    stage.Stand(
        {30, horizon + 170, 1395, 942}, 18,
        stage.ByLayout("🐒84 🐢72 🐍72* 🦎66* 🌾84+ 🪲48* 🪺60 🪘78 🌼52*",
                       "📷56 🎒76* 🔭88* 🗺️64 🧭52 🥾62 🫖60* 🪘78 🐒84 🦂56 🦎66* 🌾84+",
                       "🐊120 🦩110+ 🐢72 🦆70 🐸54 🪲48* 🐍72* 🌾84+ 🐒84 🦔60"));
    stage.Fly({60, 50, 1365, horizon - 60}, 7,
              stage.ByLayout("🦅92 🐦58*+ 🛩️96* 🦋54* 🕊️70", "🦅92 🚁96* 🦜70 🐦58*+ 🦋54*",
                             "🦅92 🐦58*+ 🪂96* 🦩96+"));
}

namespace
{

/// Palms and tents round a spring, with the tombs far off.
void OasisSpring(Stage& stage, Arrangement side)
{
    // Pick takes one value for each variant, in order 0, 1, 2. The horizon therefore lies within
    // 380 to 420, 430 to 470 or 330 to 370.
    const double horizon = stage.Between(380, 420) + side.Pick(0, 50, -50);
    const Ink haze = Sky(stage, horizon, {Hour::Noon, Hour::Sunset, Hour::Morning});
    Hills(stage, horizon - 10, 24, Ink(0xEDB878).Mix(haze, 0.35), 4);
    // The smaller tomb is drawn first and higher up, so it reads as farther away. The dunes drawn
    // next start at horizon + 85 and cover the feet of both.
    if (side.variant != 1)
    {
        const double tombs = stage.Between(330, 520);
        Pyramid(stage, {tombs + 250, horizon + 36}, 0.75);
        Pyramid(stage, {tombs, horizon + 56}, 1.25);
    }
    Hills(stage, horizon + 85, 26, 0xF0BC6E, 3);
    Ground(stage, horizon + 140, 0xFBDC9A, 0xEDB468);
    // Arguments are evaluated before the call, so Between runs in every variant, even where its
    // result is not picked.
    const Point spring = {side.Pick(stage.Between(900, 1000), 712.0, 420.0), stage.Between(660, 710)};
    // A green rim for the pond, which is drawn over it: 335 against 250 leaves 85 of grass on
    // either side. The palms come in between and stand behind the water.
    stage.Oval(spring + Point{0, -8}, 335, 118, Shaded(0x8CC657));
    Palm(stage, spring + Point{230, -70}, -0.95);
    Palm(stage, spring + Point{-130, -92}, 1.15);
    const Area water = Pond(stage, spring, 250, 76, 0xE9D59C, {0x25B2D6, 0x7FE8E0});
    Reeds(stage, spring + Point{-250, 20}, 1);
    Tent(stage, {side.Pick(stage.Between(230, 330), 1180.0, 1050.0), horizon + 270}, 0.95);
    // Variant 0 already has its first tent between 230 and 330, so a second at 220 would stand on
    // the same spot.
    if (side.variant != 0)
        Tent(stage, {220, horizon + 300}, -1.05);
    Cactus(stage, {50, 960}, -1.4);
    Rock(stage, {1340, 930}, 1.5, 0xC9906E);

    stage.Perspective(horizon + 80, 0.58);
    stage.Swim(water, 3, "🦩125 🦆78 🪷64");
    stage.Reserve(water.Grown(56));
    stage.Stand({40, horizon + 130, 1385, 910}, 10, "🐪165+ 🐫165 🐐120 🐎150 🧕140");
    stage.Stand(
        {30, horizon + 170, 1395, 942}, 28,
        "🏺82 🦂60 🐍76* 🦎68* 🌵88 🪲50* 🧺72 🫖62* 💎50* 🪔58 🧭52 🗺️66 🥥52 🍉62");
    stage.Fly({60, 50, 1365, horizon - 90}, 7, "🦅92 🛩️96* 🪁90* 🐦58* 🕊️70 🧞120");
}

/// Rolling dunes that a caravan winds over, under a low sun or the stars.
void OasisDunes(Stage& stage, Arrangement side)
{
    const double horizon = stage.Between(330, 380) + side.Pick(0, 70, -60);
    const Ink haze = Sky(stage, horizon, {Hour::Sunset, Hour::Night, Hour::Morning});
    const std::vector<Ink> sands = {0xF2C98A, 0xEDB468, 0xE8A552, 0xF5C57A};
    Ground(stage, horizon + 60, 0xF5CF8A, 0xE8AD5F);
    double crest = horizon;
    // The step increments i before crest uses it, so the gaps are 130, 160 and 190. With a horizon
    // of 350 the crests lie at 350, 480, 640 and 830. Nearer dunes are flatter and take less haze,
    // from 0.3 down to 0.075, and the division by i + 1 never meets a zero.
    for (size_t i = 0; i < sands.size(); ++i, crest += 100 + 30 * double(i))
        Hills(stage, crest, 60 - 8 * double(i), Ink(sands[i]).Mix(haze, 0.3 / double(i + 1)), 2 + int(i % 2));
    for (const Spot& spot : stage.Spots({0, horizon + 200, PictureWidth, 940}, 24))
        stage.Curve({spot.at, spot.at + Point{40, -8}, spot.at + Point{80, 2}}, 3, Ink(0xC98A45).Alpha(0.5));
    // The 0.0 is just a filler for variant 0, which takes the palm branch instead.
    if (side.variant != 0)
        Pyramid(stage, {side.Pick(0.0, stage.Between(900, 1150), 500.0), horizon + 30}, 0.6);
    else
        Palm(stage, {stage.Between(1000, 1200), horizon + 120}, 0.6);
    // Position and size both go through the arrangement, so the plant's place and the way it faces
    // change together.
    Cactus(stage, {side.X(120), 940}, side.Facing(1.3));
    Rock(stage, {side.X(1320), 920}, 1.4, 0xC9906E);
    Campfire(stage, {side.X(900), 870}, 0.8);

    stage.Perspective(horizon + 60, 0.5);
    stage.Stand({40, horizon + 110, 1385, 900}, 14, "🐪165+ 🐫165+ 🧕140 🐐110 🐎150 🧞130");
    stage.Stand({30, horizon + 200, 1395, 942}, 24,
                "🦂60 🐍76* 🦎68* 🪲50* 🦴58 🏺82 🧭52 🗺️66 🧳80* 🫖62* 🥾62 🪔58 🐚54");
    // Night is one of the hours offered to Sky above, so the flyers depend on the light. The
    // spring and the market offer no night and need no such test.
    stage.Fly({60, 50, 1365, horizon - 60}, 7, stage.IsDark() ? NightFlyers : "🦅92 🪁90* 🐦58* 🕊️70");
}

/// A market round the well of a desert town.
void OasisMarket(Stage& stage, Arrangement side)
{
    const double horizon = stage.Between(300, 340);
    const Ink haze = Sky(stage, horizon, {Hour::Noon, Hour::Morning, Hour::Sunset});
    Hills(stage, horizon, 20, Ink(0xEDB878).Mix(haze, 0.35), 3);
    Terrace(stage, -20, PictureWidth + 20, horizon + 130, 0.55);
    // Keeps the row of houses free across the full width. Its top edge is horizon - 60, exactly
    // where the flying area below ends.
    stage.Reserve({0, horizon - 60, PictureWidth, horizon + 140});
    Paving(stage, horizon + 130, PictureHeight, 0xE9CDA0);
    const double well = side.Pick(712.0, stage.Between(1000, 1150), 380.0);
    Well(stage, {well, horizon + 330}, 1.1);
    // Chosen together with the well so that the three never crowd: variant 1 has stalls at 330 and
    // 700 and the well from 1000 on. The smallest distance between well and stall is 300.
    const double first = side.Pick(200, 330, 760), second = side.Pick(1180, 700, 1180);
    Stall(stage, {first, horizon + 300}, 280, "🍊56 🍋52 🍇56 🍉62 🥭56 🍑54");
    Stall(stage, {second, horizon + 320}, 260, "🧣62 🏺70 🪔56 🧿50 🫖60* 🧺66");
    Palm(stage, {side.mirrored ? 80.0 : 1380.0, 940}, side.mirrored ? 1.3 : -1.3);
    Awning(stage, {0, 0, PictureWidth, 40}, stage.AnyBright());

    stage.Perspective(horizon + 130, 0.6);
    // Starts at horizon + 350, below the well and both stalls, so that figures stand in front of
    // them.
    stage.Stand(
        {40, horizon + 350, 1385, 942}, 30,
        "🐫165 🧕140 🐐110 🐈80 🐓80 🧺72 🏺82 🍉62 🍇56 🥙62 🫖62* 🍵56 🪔58 🥥52 🧿50 🦜70");
    stage.Fly({60, 50, 1365, horizon - 60}, 6, "🕊️70 🐦58* 🪁90* 🦅92");
}

/// A smoking volcano beyond the river where the herds drink.
void DinosaurVolcano(Stage& stage, Arrangement side)
{
    const double horizon = stage.Between(400, 440) + side.Pick(0, 40, -50);
    const double crater = side.Pick(stage.Between(420, 600), 712.0, 1050.0);
    const Ink haze = Sky(stage, horizon, {Hour::Sunset, Hour::Morning, Hour::Noon});
    Mountains(stage, horizon, 150, 0xA58CC0, haze, false);
    Volcano(stage, {crater, horizon + 10}, side.Pick(0.95, 1.2, 0.8));
    TreeLine(stage, Hills(stage, horizon + 20, 16, 0x5FAF7A), 0x359670, 34);
    Meadow(stage, horizon + 60, 0x9CC44A);
    // Starts at the mirror of the crater's x: a crater at 500 gives 925. In variant 1 the two
    // nearly meet, at 712 and 713. The thirteenth point is read below and must exist.
    const Points river =
        Trail(stage, {1425 - crater, horizon + 66}, stage.Between(550, 900), 330, {0x8FE3F0, 0x35A9DC}, 0xD9C48C);
    for (Point bend : river)
    {
        // Half the river's width, growing towards the viewer: 20 at the source and 76 when 200
        // lower. The 66 repeats the start height given to Trail, so change both together. Ripples
        // use 60 percent of it to stay inside the banks.
        const double half = 20 + (bend.y - horizon - 66) * 0.28;
        Ripples(stage, {bend.x - half * 0.6, bend.y, bend.x + half * 0.6, bend.y + 14}, 2);
        stage.Reserve({bend.x - half, bend.y - 22, bend.x + half, bend.y + 22});
    }
    Palm(stage, {110, horizon + 170}, 1.25);
    Palm(stage, {1330, horizon + 150}, -1.1);
    Rock(stage, {crater, horizon + 130}, 1.2, 0xA88F9C);
    Crystals(stage, {260, 880}, 1);
    Flowers(stage, {1170, 900}, 1.2);
    CornerLeaves(stage, 0x1F8558);

    stage.Perspective(horizon + 60, 0.68);
    // Put takes one exact point on the river, so the pose has to be named here.
    stage.Put(river[12], "🐊130 🐢90", Pose::Swimming);
    stage.Stand({40, horizon + 120, 1385, 920}, 12, "🦕180+ 🦖170 🦣165 🐊130 🦤110");
    stage.Stand({30, horizon + 120, 1395, 942}, 26,
                "🥚54+ 🦴60 🦎72* 🐢76 🌿76 🍄60* 🪺68 🐣56 🐌54 🌺56* 🐍74* 🪵74 🪨62");
    stage.Fly({60, 50, 1365, horizon - 40}, 8, "☄️88 🦇80 🦅88 🦋58* 🦜76");
}

/// A misty swamp of dead trees and reeds where the long necks wade.
void DinosaurSwamp(Stage& stage, Arrangement side)
{
    const double horizon = stage.Between(360, 400) + side.Pick(0, 60, -50);
    const Ink haze = Sky(stage, horizon, {Hour::Morning, Hour::Sunset, Hour::Noon});
    TreeLine(stage, Hills(stage, horizon, 20, Ink(0x6F9A7A).Mix(haze, 0.4)), Ink(0x4F7F6A).Mix(haze, 0.3), 30);
    // Lays grass from the horizon down. The water then starts 20 lower, which leaves a strip of
    // far bank, and the meadow covers the last 20 of the water to form the near bank.
    stage.Box({0, horizon, PictureWidth, PictureHeight}, 0x7FAF4A);
    Water(stage, {0, horizon + 20, PictureWidth, horizon + 270}, Ink(0x7FB8A8).Mix(haze, 0.3), 0x3F8F7F);
    Ripples(stage, {0, horizon + 40, PictureWidth, horizon + 250}, 10);
    Meadow(stage, horizon + 250, 0x7FAF4A);
    // Variants differ in number as well as place, with three, two or one dead trees. Their feet
    // lie 120 to 200 below the horizon, well inside the water.
    for (double x : side.Pick(std::vector{420.0, 880.0, 1250.0}, std::vector{260.0, 1150.0}, std::vector{712.0}))
        Snag(stage, {x, horizon + stage.Between(120, 200)}, stage.Between(0.8, 1.1));
    Reeds(stage, {side.X(150), horizon + 260}, 1.2);
    Reeds(stage, {side.X(1000), horizon + 265}, 1);
    Reeds(stage, {side.X(560), horizon + 262}, 0.9);
    Fern(stage, {side.X(1380), 960}, side.Facing(-1.4), 0x2F8F52);
    Fern(stage, {side.X(40), 955}, side.Facing(1.2), 0x3F9A5A);
    Rock(stage, {side.X(700), 930}, 1.2, 0x8F9A88);
    Rock(stage, {side.X(330), horizon + 330}, 0.8, 0x7F8A78);
    Nest(stage, {side.X(1130), horizon + 360}, 0.9);
    CornerLeaves(stage, 0x1F7548);
    // Holds the far bank free. The swimming area starts 20 below this band.
    stage.Reserve({0, horizon, PictureWidth, horizon + 60});

    stage.Perspective(horizon + 20, 0.62);
    // Stays between the two banks. The Stand areas begin at horizon + 280, below the water, so it
    // needs no reserving.
    stage.Swim({60, horizon + 80, 1365, horizon + 230}, 11, "🦕180+ 🐊130 🐢90 🦆70 🐸56 🦛130 🪷60");
    // The herd on the bank, before the small things in the grass.
    stage.Stand({40, horizon + 280, 1385, horizon + 420}, 5, "🦕180+ 🦖170 🦣160 🦤110");
    // Overlaps the herd's strip but reaches on down to 942, which gives the 34 smaller things room
    // in the foreground.
    stage.Stand(
        {40, horizon + 300, 1385, 942}, 34,
        "🦖170 🦤110 🐸56 🐍74* 🐌54 🪲48* 🐛54 🍄60* 🦴60 🪺68 🥚54+ 🪷60 🦎72* 🌿76");
    stage.Fly({60, 50, 1365, horizon - 40}, 8, "🦟40 🦋58* 🦅88 🪰40 🦇80 🐦58*");
}

/// Tall ferns round a nest of eggs, with the mother close by.
void DinosaurNest(Stage& stage, Arrangement side)
{
    // Shares the jungle's three lights, so rain or rays can appear here too. The far trunk colour
    // goes unused.
    const ForestLight light = JungleLight(stage);
    const double floor = stage.Between(480, 540);
    stage.Box({0, 0, PictureWidth, floor + 60}, light.air);
    for (const Spot& spot : stage.Spots({0, floor - 160, PictureWidth, floor - 40}, 9))
        Foliage(stage, spot.at, 140 * spot.scale, 110, light.foliage.Lighter(0.08 + (floor - spot.at.y) / 400));
    // Begins 10 above the floor and hides the lower end of the air box, which runs 60 past it.
    Meadow(stage, floor - 10, light.grass.Lighter(0.08));
    Trunk(stage, {side.X(90), floor + 150}, 110, 0x7A5A3E);
    Trunk(stage, {side.X(1340), floor + 110}, 80, 0x7A5A3E);
    Canopy(stage, 100, {light.canopy.Lighter(0.06), light.canopy.Lighter(0.16), light.canopy});
    // The test looks at the plain value, before 0.02 is added. Testing the sum would give the
    // rainy light faint rays.
    if (light.rays > 0)
        SunRays(stage, 700, light.rays + 0.02);
    if (light.rain)
        Rain(stage, {0, 110, PictureWidth, floor + 200}, 90);
    if (side.variant == 2)
    {
        // The third arrangement has the nest beside a waterfall and its pool.
        Waterfall(stage, 360, floor - 260, floor + 40, 0x8E94A8);
        // Pool and falls stay at 360 even when the plants are mirrored. That works because the
        // nest's x is not mirrored either: this variant puts it at 1050.
        const Area pool = Pond(stage, {360, floor + 90}, 260, 70, 0xB5A56A, {0x2FB8CE, 0x7FE8DC});
        stage.Reserve(pool.Grown(40));
    }
    const Point nest = {side.Pick(stage.Between(450, 600), 712.0, 1050.0), stage.Between(760, 820)};
    Nest(stage, nest, 1.3);
    for (double x : {200.0, 520.0, 950.0, 1230.0})
        Fern(stage, {side.X(x), floor + side.Pick(60, 140, 20) + stage.Between(0, 60)}, stage.Between(1.1, 1.5),
             stage.OneOf({0x2F9E52, 0x3FAF5A, 0x2A8F62}));
    Flowers(stage, {side.X(1100), 930}, 1.1);
    Flowers(stage, {side.X(260), floor + 120}, 0.9);
    Rock(stage, {side.X(1280), floor + 170}, 0.9, 0x8F9A88);
    CornerLeaves(stage, light.corner);

    stage.Perspective(floor, 0.7);
    stage.Stand({60, floor + 100, 1365, 925}, 10, "🦕180+ 🦖170 🦤110 🦣160");
    stage.Stand(
        {30, floor + 90, 1395, 942}, 36,
        "🐣56+ 🥚54+ 🦴60 🦎72* 🐢76 🍄60* 🐌54 🐛54 🪲48* 🐍74* 🌺56* 🍃52 🐸56 🦋50* 🥥52");
    stage.Fly({120, 140, 1300, floor - 40}, 9, "🦋58*+ 🐝48 🦜76 🐦58* 🍃54");
}

} // namespace

// Fetches the arrangement once and hands it to one of three builders. Layouts other than 0 and 1
// end up at the market.
void SetUpOasis(Stage& stage)
{
    const Arrangement side = ArrangementOf(stage);
    switch (stage.Layout())
    {
    case 0:
        return OasisSpring(stage, side);
    case 1:
        return OasisDunes(stage, side);
    default:
        return OasisMarket(stage, side);
    }
}

// Layout 0 is an icy shore with floes, 1 a camp with a narrower sea and 2 a frozen lake without a
// sea. The shared steps after the branches rely on each branch having set the fishing hole.
void SetUpArctic(Stage& stage)
{
    const int layout = stage.Layout();
    // The camp's shore is 120 higher, between 510 and 550. In the tightest case, horizon 370 and
    // shore 510, the sea swimmers get a band from 440 to 465, so a larger cut would soon leave
    // them none.
    const double horizon = stage.Between(330, 370), shore = stage.Between(630, 670) - (layout == 1 ? 120 : 0);
    const Ink haze = Sky(stage, horizon, {Hour::Night, Hour::Noon, Hour::Morning});
    // Asked after Sky has been given its hours, and drawn before the mountains so that they cover
    // its lower part.
    if (stage.IsDark())
        Aurora(stage);
    Mountains(stage, horizon, layout == 2 ? 250 : 170, 0xB5CDF2, haze, true);
    // A shuffled order of three fixed places. Items using different indexes cannot land on the
    // same one, and each start is 420 from its neighbour.
    const std::vector<double> plots = stage.Shuffled({290, 710, 1130});
    // Filled in layout 0 only. Elsewhere it stays empty and the loops over it do nothing.
    std::vector<Point> floes;
    if (layout != 2)
    {
        Water(stage, {0, horizon, PictureWidth, shore + 40}, 0x6CC8EB, 0x2479C4);
        Iceberg(stage, {plots[0], horizon + 70}, layout == 1 ? 0.9 : 1.3);
        Iceberg(stage, {plots[1] + 60, horizon + 28}, -0.65);
        if (layout == 0)
            floes = {{plots[1], horizon + 185}, {plots[2], horizon + 120}};
        for (Point floe : floes)
            Floe(stage, floe, 150, 32);
        // The ice edge begins 14 above the shore and the snow 6 below it, so a pale blue rim stays
        // visible. It also covers the water, which runs on to shore + 40.
        stage.Mound(Skyline(stage, shore - 14, 16, 7), shore + 40, 0xA9DAF5);
    }
    Ground(stage, layout == 2 ? horizon + 10 : shore + 6, White, 0xCFE3FA);
    Area hole;
    if (layout == 0)
    {
        Igloo(stage, {plots[0], shore + 110}, 1.15);
        hole = Pond(stage, {plots[2], shore + 170}, 110, 38, White, {0x1F66B0, 0x45A5DC});
        Crystals(stage, {plots[1], 915}, 0.95);
    }
    else if (layout == 1)
    {
        // A camp of igloos on the ice, and a dog sled ready to go.
        Igloo(stage, {plots[0], shore + 90}, 0.85);
        // Shifted towards the middle from an outer place: 290 becomes 520 and 1130 becomes 900.
        Igloo(stage, {plots[0] + (plots[0] > 700 ? -230 : 230), shore + 150}, 1.2);
        Igloo(stage, {plots[2], shore + 110}, -0.7);
        Campfire(stage, {plots[1], shore + 220}, 0.9);
        // Keeps the hole 300 away from the fire and inside the picture: a fire at 1130 puts it at
        // 830, one at 290 puts it at 590.
        hole = Pond(stage, {plots[1] + (plots[1] > 700 ? -300 : 300), 860}, 120, 40, White, {0x1F66B0, 0x45A5DC});
    }
    else
    {
        // A frozen lake among pines, with holes for fishing, and every other round a cabin on its far shore.
        PineLine(stage, Hills(stage, horizon + 12, 12, 0xDCE9FA), 0x5C93AE, 40);
        // Takes the side away from the snowman, who stands at plots[0]: 290 sends the cabin to
        // 1180, while 710 or 1130 sends it to 250.
        if (stage.Round() % 2 == 1)
            Cottage(stage, {plots[0] < 700 ? 1180.0 : 250.0, horizon + 120}, 0.8, true);
        const Area lake = Pond(stage, {plots[1], horizon + 260}, 480, 130, White, {0x9CD5F5, 0xD5F2FF});
        hole = Pond(stage, {plots[2], 820}, 110, 38, White, {0x1F66B0, 0x45A5DC});
        Pine(stage, {40, 960}, 1.5, 0x23785F, true);
        Pine(stage, {1390, 940}, 1.3, 0x23785F, true);
        Snowman(stage, {plots[0], 860}, 0.9);
        // Skaters get the lake less a margin of 30, and the lake is reserved only after them.
        stage.Stand(lake.Grown(-30), 6, "⛸️70 🏒80 🥌64* 🐧92+");
        stage.Reserve(lake);
    }
    Snowfall(stage, WholePicture, 90);

    stage.Perspective(horizon, 0.62);
    stage.Put({hole.Centre().x, hole.bottom}, "🦭96 🐟76*", Pose::Swimming);
    stage.Reserve(hole.Grown(34));
    // Must run before the sea is filled below, so that the floes are already reserved by then. The
    // standing area is narrower than the floe, 95 against 150 to each side, which keeps animals
    // off its rim.
    for (Point floe : floes)
    {
        stage.Stand(Area{-95, -8, 95, 14}.Moved(floe), 3, "🐧96+ 🦭120");
        stage.Reserve(Area{-150, -40, 150, 60}.Moved(floe));
    }
    // Layout 2 has no open sea. The camp's narrower one gets 4 swimmers instead of 7.
    if (layout != 2)
        stage.Swim({40, horizon + 70, 1385, shore - 45}, layout == 0 ? 7 : 4,
                   layout == 0 ? "🐳160 🐋160 🚢180* 🛶130 🧊70+ 🐬120"
                               : "🐋160 🛶130 🦭110 🧊70+");
    stage.Stand({40, shore + 70, 1385, 925}, layout == 1 ? 10 : 14,
                stage.ByLayout("🐧104+ 🦭120 🛷115 ⛄125 🦌145 🐻‍❄️150",
                               "🐕110+ 🛷130 🦌145 ⛄125",
                               "🦌145+ 🐻‍❄️150 🦊96 🐇80 ⛄125 🛷115"));
    stage.Stand(
        {30, shore + 50, 1395, 942}, 14,
        stage.ByLayout("🎣88 🐟56* 🪣62* 🧤56* 🐇72 🎒72* 🧊54 🚩74* 🔭88* ☕52",
                       "🪵72 🧤56* 🧣64* 🥾62 🔦58* 🏮64 ☕52 🎒72* 🐟56* 🪓70 🦉66 🧭52",
                       "🎣88 🐟56* 🪣62* 🧊54 🦉66 🐿️66 🍵56 🧤56* 🦔60 🎿84 🛷100"));
    // Night is among this scene's hours, so a dark sky swaps the daytime flyers for the shared
    // night list.
    stage.Fly({60, 50, 1365, horizon - 90}, 7,
              stage.IsDark() ? NightFlyers : "🕊️74 ❄️52 🚁98* 🛩️94* 🐦56*+");
}

// Works like SetUpOasis: layouts 0 and 1 have builders of their own, and any other value gives the
// nest.
void SetUpDinosaurValley(Stage& stage)
{
    const Arrangement side = ArrangementOf(stage);
    switch (stage.Layout())
    {
    case 0:
        return DinosaurVolcano(stage, side);
    case 1:
        return DinosaurSwamp(stage, side);
    default:
        return DinosaurNest(stage, side);
    }
}

} // namespace pelmora::sample
