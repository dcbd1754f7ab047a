/*
 * Paints the backdrops of three kinds of place, castle, fairy glade and space, and then scatters
 * small figures over them. An entry function fetches one Arrangement, and the stage's layout
 * number picks one of three painters for it. A painter works roughly from far to near, because
 * later shapes cover earlier ones, and derives its heights from one horizon, floor or surface line
 * so that the scene moves as a whole. The Stage carries the state between steps, such as light,
 * darkness and reserved areas. Perspective is set once the scenery is painted and before the calls
 * that place figures.
 */
#include "places/Place.h"

#include "scenery/Buildings.h"
#include "scenery/Interior.h"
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

/// Inside the walls: a paved yard round a fountain or a well, with the keep behind.
void CastleCourtyard(Stage& stage, Arrangement side)
{
    // The wall hangs 150 below the horizon, so both move together. The first arrangement gives a
    // horizon of 300 to 340 and a wall of 450 to 490; the second adds 60 to both, and the third
    // takes 40 off.
    const double horizon = stage.Between(300, 340) + side.Pick(0, 60, -40), wall = horizon + 150;
    Sky(stage, horizon, {Hour::Morning, Hour::Noon, Hour::Sunset, Hour::Night});
    // The castle's foot is at wall + 10, while the wall painted next reaches down to wall + 24 and
    // so hides it. Painted after the wall, the castle would stand in front of it.
    Castle(stage, {side.Pick(stage.Between(380, 520), 712.0, 1060.0), wall + 10}, side.Pick(1.15, 0.9, 1.3));
    const Ink stone = 0xE6DDEB;
    stage.Box({-10, wall - 120, PictureWidth + 10, wall + 24}, Shaded(stone.Darker(0.08)));
    // Battlements 34 wide at a step of 56 leave gaps of 22. They reach 2 below the wall's top
    // edge, so no seam shows between the two.
    for (double x = -10; x < PictureWidth; x += 56)
        stage.Box({x, wall - 150, x + 34, wall - 118}, Shaded(stone), 3);
    for (const Spot& spot : stage.Spots({20, wall - 100, 1400, wall}, 14))
        stage.Box(Area{0, 0, 30, 12}.Moved(spot.at), Shadow.Alpha(0.09), 2);
    for (double x : {side.X(1000), side.X(1250)})
        Banner(stage, {x, wall - 112}, 0.6);
    stage.Reserve({0, wall - 150, PictureWidth, wall + 10});
    Paving(stage, wall + 20, PictureHeight, 0xD9CFC4);
    Bunting(stage, {side.X(60), wall - 140}, {side.X(1360), wall - 120}, 70);
    const double middle = side.X(stage.Between(760, 900));
    // The second arrangement gets a well, the other two a fountain, on the same mirrored middle.
    if (side.variant != 1)
        Fountain(stage, {middle, wall + 190}, 1.05);
    else
        Well(stage, {middle, wall + 200}, 1.15);
    Tree(stage, {side.X(100), wall + 200}, side.Facing(1.2), stage.OneOf({0x4CB050, 0xF7A1C0}), true);
    Bush(stage, {side.X(1330), wall + 80}, 0.9, 0x3A9E50);
    TreasureChest(stage, {side.X(stage.Between(1120, 1250)), 880}, 0.9);
    Flowers(stage, {side.X(300), 915}, 1.1);
    Fireflies(stage, {0, horizon, PictureWidth, 900}, 16);

    stage.Perspective(wall + 20, 0.7);
    stage.Stand({40, wall + 60, 1385, 920}, 10, "🤴150 👸150 🤺145 🧙150 🐎160 💃145 🦚130 🏇155");
    stage.Stand(
        {30, wall + 50, 1395, 942}, 27,
        "👑64 🛡️76* 🗡️74 🌹68+ 🐇74 🍄58* 🔮66* 👠56* 🏹76 💎50* 📜62 🗝️58 🎺70 🐁56 🧺72 🐈80 🍎54");
    // The choice of flyers depends on the darkness of the scene, so it has to come after Sky,
    // which is handed the possible hours.
    stage.Fly({60, 50, 1365, horizon - 30}, 8,
              stage.IsDark() ? NightFlyers : "🕊️74 🦋56* 🐉125 🐦58* 🧚‍♀️100");
}

/// The castle across its moat, seen from the meadow where the drawbridge comes down.
void CastleMoat(Stage& stage, Arrangement side)
{
    // The castle and the drawbridge both use gate, which keeps the bridge in front of the castle
    // in each arrangement. The horizon comes to 380 to 420, 340 to 380 or 410 to 450.
    const double horizon = stage.Between(380, 420) + side.Pick(0, -40, 30),
                 gate = side.Pick(stage.Between(430, 560), 712.0, 1000.0);
    const Ink haze = Sky(stage, horizon, {Hour::Noon, Hour::Sunset, Hour::Morning, Hour::Night});
    if (!stage.IsDark())
        Rainbow(stage, {side.X(1150), horizon + 110}, 380);
    Mountains(stage, horizon + 10, 170, 0xA59BE0, haze, true);
    // Hills is an argument, so it runs before PineLine does; the ridge is painted first and the
    // pines are then set along what it returns.
    PineLine(stage, Hills(stage, horizon + 20, 24, 0x6FBF8A), 0x4AA584, 30);
    Meadow(stage, horizon + 40, 0x7CC85F);
    Castle(stage, {gate, horizon + 200}, 1.2);
    // The moat starts 12 below the castle's foot. Its area is kept because the swimmers are placed
    // in it once the scenery is done.
    const Area water = Moat(stage, horizon + 212, horizon + 320);
    Meadow(stage, horizon + 338, 0x6CC657);
    // Painted after both the water and the near meadow. It runs from the castle's foot at horizon
    // + 200 to horizon + 350, past the near bank at horizon + 338, so its end lies on the grass.
    Drawbridge(stage, {gate, horizon + 200}, {gate + side.Facing(30), horizon + 350}, 110);
    Pine(stage, {side.X(1000), horizon + 190}, 0.9);
    Pine(stage, {side.X(1110), horizon + 205}, 1.05);
    Tree(stage, {side.X(1320), horizon + 440}, side.Facing(-1.3), stage.OneOf({0x4CB050, 0xB79BE8}));
    Bush(stage, {side.X(130), horizon + 430}, 1.0, 0x3A9E50);
    Daisies(stage, {0, horizon + 360, PictureWidth, 945}, 8);
    CornerLeaves(stage, 0x2F8F62);

    stage.Perspective(horizon + 40, 0.6);
    stage.Swim(water, 5, "🦢100 🦆70+ 🐸54 🦢100 🛶120");
    stage.Stand({60, horizon + 380, 1365, 920}, 10, "🐎160 🏇155 🤺145 🦌150 🐉160 🦄150");
    stage.Stand({30, horizon + 370, 1395, 942}, 32,
                "🌹68+ 🐇74 🍄58* 🏹76 🛡️76* 🐁56 🦔70 🐌54 🍓52 🧺72 🪵70 🐞48 🦋56*");
    stage.Fly({60, 50, 1365, horizon - 40}, 10,
              stage.IsDark() ? NightFlyers : "🐉125 🕊️74 🦅88 🐦58* 🪁88*");
}

/// The great hall at the top of a tower: banners, arched windows, a fire and a long table.
void CastleHall(Stage& stage, Arrangement side)
{
    // The third arrangement puts the fire in the middle, between two windows, with the table before it.
    const bool centred = side.variant == 2;
    // The centred hall has its floor 60 higher, at 500 to 550 in place of 560 to 610, which leaves
    // more ground in front for the table.
    const double floor = stage.Between(560, 610) - (centred ? 60 : 0);
    stage.SetLight(stage.OneOf({0xFFF4E0, 0xFFE9D0}));
    // The tiles run 4 past the floor line, and the floor painted next covers the excess, so no gap
    // opens along the join.
    Tiles(stage, {0, 0, PictureWidth, floor + 4}, 96, 48, centred ? Ink(0xD9C9B8) : Ink(0xCFC3D6), 0xA89AB3);
    CheckedFloor(stage, floor, 0xE8D9C4, centred ? Ink(0x9A7E9E) : Ink(0xB89A7E));
    const double fire = centred ? 712.0 : side.X(stage.Between(300, 380));
    Fireplace(stage, {fire, floor});
    // The window positions are matched to the fire. In the centred hall the fire is at 712 and the
    // windows cover 165 to 335 and 1090 to 1260 before mirroring, leaving room for banners at 470
    // and 955. The centre is mirrored first and the half width of 85 applied afterwards, so left
    // stays smaller than right.
    for (double x : side.Pick(std::vector{760.0, 1130.0}, std::vector{950.0}, std::vector{250.0, 1175.0}))
        ArchedWindow(stage, {side.X(x) - 85, 90, side.X(x) + 85, floor - 170});
    for (double x : centred ? std::vector{470.0, 955.0} : std::vector{620.0, 1300.0})
        Banner(stage, {side.X(x), 40}, 0.9);
    if (!centred)
    {
        PendantLamp(stage, side.X(940), 80);
        Bookcase(stage, side.Span(1200, floor - 340, 1400, floor), 3, DarkWood, "📜50 🕯️50 🏺56");
    }
    // The same table value places the furniture here and the food further down. The table is 440
    // wide and the food keeps to the middle 400.
    const double table = centred ? 712 : side.X(900);
    Table(stage, {table - 220, floor + 90, table + 220, floor + 150}, floor + 300);
    Rug(stage, {side.X(centred ? 1100 : 560), 880}, 260, 50);

    stage.Perspective(floor, 0.74);
    // These two rows use the same fire, table and floor values as the furniture, but the offsets
    // are fixed numbers. Changing the height of either piece means changing its row here too; the
    // food, for example, sits at floor + 148, just above the table's front edge at floor + 150.
    stage.Arrange(fire - 160, fire + 160, floor - 282, "🕯️52 🏺58 🪴62 👑50 ⏳52 🦉60");
    stage.Arrange(table - 200, table + 200, floor + 148, "🍗64 🍷56 🕯️60 🍎54 🧁56 🫖62* 🍞60 🥧58");
    // The band starts where the table ends, at floor + 300. With a floor of 610 it is 32 deep, and
    // with the centred hall's highest floor, 500, it is 142 deep.
    stage.Stand(
        {40, floor + 300, 1385, 942}, 30,
        "🤴150 👸150 🧙150 🤺145 🐈90 🛡️76* 🗡️74 👑64 📜62 🎺70 🪕80 🐁56 🔮66* 🏺72 🧺72");
    stage.Fly({120, 80, 1305, floor - 200}, 10, "🦉80 🧚‍♀️100 🕊️74 🦇74 ✨56");
}

} // namespace

// Paints one of the three castle scenes. The arrangement is fetched once and handed on, so
// everything in the scene is mirrored and varied in the same way. Layout numbers other than 0 and
// 1 all lead to the hall, so the switch has no value that paints nothing.
void SetUpCastle(Stage& stage)
{
    const Arrangement side = ArrangementOf(stage);
    switch (stage.Layout())
    {
    case 0:
        return CastleCourtyard(stage, side);
    case 1:
        return CastleMoat(stage, side);
    default:
        return CastleHall(stage, side);
    }
}

namespace
{

/// Dusk in a wood, with the moths and lights that come out then; answers the line where the glade's floor begins.
double Glade(Stage& stage, double floor, Ink gloom)
{
    // The mist colour serves as the lower end of the sky and, darkened, as the hills and the tree
    // line, so a new gloom tints the whole distance.
    const Ink mist = gloom.Mix(0x7FF0DC, 0.6);
    stage.Box({0, 0, PictureWidth, floor + 60}, {gloom, mist});
    Starfield(stage, {0, 60, PictureWidth, floor - 100}, 60);
    // Two rows of distant trunks, the fainter and thinner first: widths are 16.8 and then 30.8
    // times the spot's scale. The foot is shifted by pick % 50 - 25, so a pick of 60 leans the
    // trunk 15 to the left. The feet end 30 below the floor line, where the meadow covers them.
    for (double nearness : {0.3, 0.55})
        for (const Spot& spot : stage.Spots({0, 0, PictureWidth, 0}, 8))
            stage.Line({spot.at, {spot.at.x + spot.pick % 50 - 25, floor + 30}}, 56 * nearness * spot.scale,
                       gloom.Darker(0.1).Alpha(nearness));
    TreeLine(stage, Hills(stage, floor - 25, 16, mist.Darker(0.25)), mist.Darker(0.3), 28);
    stage.SetLight(0xD9DEFF);
    // Houses painted later ask the stage whether it is dark and then light their panes, so Glade
    // has to run before a caller adds any.
    stage.SetDark(true);
    Meadow(stage, floor, 0x45B88A);
    // The floor comes back unchanged. This lets a caller choose a random floor inside the call and
    // still keep it as a constant.
    return floor;
}

/// Mushroom houses round a glowing pond.
void FairyPond(Stage& stage, Arrangement side)
{
    // Mirroring alone would not tell the arrangements apart: the pond moves between the side, the front and the back.
    const double floor =
        Glade(stage, stage.Between(500, 540) + side.Pick(0, 0, -70), stage.OneOf({0x3A2F8C, 0x1C4F7F, 0x5A2F85}));
    // The houses, path, crystals and flowers hang on these two positions, so moving near or far
    // takes its whole group along.
    const double near = side.X(side.Pick(400, 250, 300)), far = side.X(side.Pick(1010, 1180, 1120));
    Footpath(stage, {near - 25, floor + 95}, 712, 240, 0xE3D5E8);
    Trunk(stage, {90, floor + 130}, 120, 0x6B4A6E);
    Trunk(stage, {1340, floor + 110}, 106, 0x6B4A6E);
    Canopy(stage, 110, {0x2F7FA0, 0x4A5FB5, 0x2A9494});
    StringLights(stage, {120, 170}, {1320, 150}, 80);
    // The houses go from back to front, with feet at floor + 25, + 70 and + 100, so a nearer one
    // covers a farther one where they meet.
    ToadstoolHouse(stage, {side.Pick(715.0, 715.0, 560.0), floor + 25}, side.Pick(0.62, 0.5, 0.9));
    ToadstoolHouse(stage, {far, floor + 70}, side.Facing(-0.95));
    ToadstoolHouse(stage, {near, floor + 100}, side.Facing(1.3));
    // In the first arrangement the pond follows the far house. In the third it lies at floor + 70,
    // which is 500 to 540, and is wide and flat because it is seen further off.
    const Area pond =
        Pond(stage, side.Pick(Point{far + 30, 780}, Point{712, 830}, Point{820, floor + 70}), side.Pick(190, 270, 300),
             side.Pick(62, 70, 46), 0x7FA8B8, {Ink(0x35B8E0).Glowing(), Ink(0xA9F7F0).Glowing()});
    LilyPad(stage, {pond.left + 20, pond.bottom - 16}, 1);
    Crystals(stage, {near - side.Facing(130), stage.Between(800, 900)}, 1.1);
    Flowers(stage, {far - side.Facing(170), 930}, 1.15);
    CornerLeaves(stage, 0x237F85);
    Fireflies(stage, {0, 200, PictureWidth, 920}, 44);

    stage.Perspective(floor, 0.72);
    stage.Swim(pond, 2, "🦢96 🪷68");
    // Reserved after the swimmers have their places in the pond and before the standing figures
    // get theirs. The margin of 48 takes in the bank as well.
    stage.Reserve(pond.Grown(48));
    stage.Stand({40, floor + 110, 1385, 942}, 31,
                "🍄72*+ 🦔84 🐇92 🐌70 🐿️88 🦉86 🐞52 🔮68* 🪻82* 🌷72* 🦌150 🫖68* 🐛62");
    stage.Fly({150, 130, 1290, floor - 20}, 12, "🧚‍♀️108 🧚104 🦋62* ✨58 🌟54 🪄72 🐝50");
}

/// A meadow in the sun where the flowers stand taller than the fairies' houses.
void FairyMeadow(Stage& stage, Arrangement side)
{
    const double horizon = stage.Between(400, 460);
    const Ink haze = Sky(stage, horizon, {Hour::Morning, Hour::Noon, Hour::Sunset});
    if (!stage.IsDark())
        Rainbow(stage, {side.X(stage.Between(300, 500)), horizon + 60}, 340);
    TreeLine(stage, Hills(stage, horizon, 30, Ink(0x8FD08A).Mix(haze, 0.3), 3), Ink(0x5FB07A).Mix(haze, 0.2), 20);
    Meadow(stage, horizon + 30, 0x7FD063);
    Daisies(stage, {0, horizon + 60, PictureWidth, 945}, 12);
    const std::vector<Ink> petals = {0xF77FB0, 0xB79BE8, 0xFFB03D, 0x6FC8F2, 0xF2605F};
    // The bound matches the five petals, and four flowers step through them from here with
    // wrap-around. Starting at 3 they use 3, 4, 0 and 1, so no two share a colour; that holds
    // while there are no more stems than petals.
    const int first = stage.Below(5);
    const bool tall = side.variant != 1;
    // The third arrangement gathers three flowers on one side and leaves one on the other, because
    // its larger house stands at 520. The other two spread them evenly round a house at 720.
    const std::vector<Point> stems =
        side.variant == 2
            ? std::vector<Point>{{980, horizon + 260},
                                 {1130, horizon + 200},
                                 {1280, horizon + 300},
                                 {300, horizon + 380}}
            : std::vector<Point>{
                  {220, horizon + 300}, {560, horizon + 180}, {880, horizon + 240}, {1210, horizon + 330}};
    // Sizes repeat every three flowers: 0.75, 0.87, 0.99 and 0.75 again. The second arrangement
    // multiplies them by 0.8, so its tallest is about 0.79.
    for (size_t i = 0; i < stems.size(); ++i)
        GiantFlower(stage, {side.X(stems[i].x), stems[i].y}, (tall ? 1.0 : 0.8) * (0.75 + 0.12 * double(i % 3)),
                    petals[(first + i) % petals.size()]);
    const double house = side.X(side.Pick(720, 720, 520));
    ToadstoolHouse(stage, {house, horizon + 140}, side.Facing(side.Pick(0.7, 0.7, 1.0)));
    // The path starts from the same house value, 10 below the doorstep, so it stays joined to the
    // door wherever the house goes.
    Footpath(stage, {house, horizon + 150}, side.X(side.Pick(460, 460, 760)), 220, 0xF2E3C4);
    Bush(stage, {side.X(1360), horizon + 200}, 0.9, 0x3FA55A);
    Flowers(stage, {side.X(90), 920}, 1.2);
    Fireflies(stage, {0, horizon, PictureWidth, 900}, 30);

    stage.Perspective(horizon + 30, 0.6);
    stage.Stand(
        {40, horizon + 120, 1385, 942}, 28,
        "🌷72*+ 🪻82* 🌸56+ 🐞52 🐝50 🐇92 🦔84 🐛62 🍯64 🦌150 🍄72* 🐌70 🫖68* 🧺72 🍓52");
    // The flying area reaches 60 below the horizon, so flyers can also appear over the far part of
    // the meadow.
    stage.Fly({100, 60, 1325, horizon + 60}, 14, "🧚‍♀️108 🧚104 🦋62*+ 🐝50 ✨58 🐞48 🕊️70");
}

/// A village in the roots of the old trees, lit with lanterns.
void FairyRoots(Stage& stage, Arrangement side)
{
    const double floor =
        Glade(stage, stage.Between(540, 580) + side.Pick(0, -70, 0), stage.OneOf({0x2F5A7F, 0x4A2F7A, 0x2A6A6A}));
    Canopy(stage, 130, {0x2F7F70, 0x3F6FA0, 0x2A8A5A});
    const double big = side.variant == 2 ? 712.0 : side.X(stage.Between(330, 430));
    RootHouse(stage, {big, floor + 120}, side.Facing(side.Pick(1.05, 0.8, 1.3)));
    // In the third arrangement the root house is in the middle with a toadstool house on either
    // side. Otherwise it stands to one side and a smaller root house faces it.
    if (side.variant == 2)
    {
        ToadstoolHouse(stage, {250, floor + 90}, 0.8);
        ToadstoolHouse(stage, {1170, floor + 60}, -0.7);
    }
    else
        RootHouse(stage, {side.X(1080), floor + 70}, side.Facing(-0.75));
    Trunk(stage, {side.X(1380), floor + 160}, 90, 0x5A4A6E);
    // Decides what hangs from the big house towards the other side: string lights in the first and
    // third arrangements, bunting in the second.
    const bool bridge = side.variant != 1;
    if (bridge)
        StringLights(stage, {big, 200}, {side.variant == 2 ? 1300.0 : side.X(1080), 260}, 60);
    else
        Bunting(stage, {big, 210}, {side.X(1080), 250}, 50);
    for (double x : {side.X(700), side.X(860)})
        Lantern(stage, {x, 150}, 0.9, stage.AnyBright());
    Footpath(stage, {side.X(1080), floor + 80}, side.X(700), 230, 0xE3D5E8);
    if (side.variant == 1)
    {
        // A stream crosses the path through the village in the second arrangement.
        const Area stream =
            Pond(stage, {712, 850}, 330, 60, 0x7FA8B8, {Ink(0x35B8E0).Glowing(), Ink(0xA9F7F0).Glowing()});
        // Has to come before Stand, which fills the ground that the stream crosses.
        stage.Reserve(stream.Grown(40));
    }
    Crystals(stage, {side.X(760), floor + 60}, 0.9);
    Fern(stage, {side.X(60), 950}, side.Facing(1.3), 0x2F9E72);
    Flowers(stage, {side.X(1250), 920}, 1.1);
    Fireflies(stage, {0, 200, PictureWidth, 920}, 40);

    stage.Perspective(floor, 0.7);
    stage.Stand(
        {40, floor + 130, 1385, 942}, 36,
        "🍄72*+ 🕯️66 📖70 🧪60* 🔮68* 🐁64 🦉86 🐸66 🪄70 🐌70 🫖68* 🦄130 🐿️88 🧺72 🍯64");
    stage.Fly({150, 260, 1290, floor - 30}, 13, "🧚‍♀️108 🧚104 🦋62* ✨58 🌟54 🦇70");
}

/// Domes, a rocket and craters on a grey moon, with a blue world rising.
void SpaceMoonBase(Stage& stage, Arrangement side)
{
    const double surface = stage.Between(560, 620);
    stage.Box({0, 0, PictureWidth, surface + 60}, {0x0B0A2F, 0x2A2260});
    Starfield(stage, {0, 0, PictureWidth, surface}, 200);
    // Pick's arguments are worked out before it chooses, so both Between calls run even in the
    // third arrangement, which uses 650.
    Planet(stage,
           {side.X(side.Pick(stage.Between(1000, 1200), stage.Between(1000, 1200), 650.0)), stage.Between(150, 230)},
           side.Pick(110, 110, 150), 0x3FA7E8, false);
    // Mountains, ground, flecks, craters and the rock are shades of this one ink, so changing it
    // recolours the whole moon.
    const Ink dust = 0xB8B5C8;
    Mountains(stage, surface, 90, dust.Darker(0.35), dust.Darker(0.2), false);
    Ground(stage, surface, dust.Lighter(0.2), dust.Darker(0.12));
    Flecks(stage, {0, surface + 30, PictureWidth, PictureHeight}, 70, 9, {dust.Darker(0.25), dust.Lighter(0.4)});
    for (const Spot& spot : stage.Spots({40, surface + 120, 1385, 930}, 5))
        Crater(stage, spot.at, 50 * spot.scale, dust);
    SpaceDome(stage, {side.X(side.Pick(380, 380, 1050)), surface + 80}, side.Pick(1.1, 1.1, 1.35));
    // A second dome fits in the first arrangement, where the rocket stands at 1000. In the second
    // the rocket moves in to 820.
    if (side.variant == 0)
        SpaceDome(stage, {side.X(640), surface + 50}, 0.7);
    Rocket(stage, {side.X(side.Pick(1000, 820, 330)), surface + 100}, side.Pick(1.15, 1.15, 1.4));
    Astronaut(stage, {side.X(1200), stage.Between(820, 870)}, 1.0);
    Rock(stage, {side.X(60), 950}, side.Facing(1.6), dust.Darker(0.25));

    stage.Perspective(surface, 0.72);
    stage.Stand(
        {30, surface + 90, 1395, 940}, 28,
        "🧑‍🚀140 🚩84* 📡110 🛻135* 🔋58* 🧰72* 🔧56 🪨72 🌱58 🥫56 🍱60 🔭104* 🧲58* 🔩48");
    stage.Fly({50, 50, 1375, surface - 120}, 14, "🚀110* 🛰️100 ☄️92 ⭐48+ 🌟58 💫60 🛸108*");
}

/// A station in orbit above a great world, with astronauts and craft all round it.
void SpaceStationOrbit(Stage& stage, Arrangement side)
{
    stage.Box(WholePicture, {0x12103F, stage.OneOf({0x3A2070, 0x1F3A7A})});
    for (const Spot& spot : stage.Spots({100, 120, 1325, 500}, 3))
        stage.Glow(spot.at, 280 * spot.scale, Ink(spot.pick % 2 ? 0xF25FC4 : 0x3FC4F2).Alpha(0.3), 0.5);
    Starfield(stage, WholePicture, 240);
    const Ink world = stage.OneOf({0x4FB0E8, 0xF59A5C, 0x6FD09C});
    const double rim = stage.Between(640, 720);
    // The centre lies 900 below the rim and the oval's upright radius is 900, so its top touches
    // rim exactly. The two numbers must change together, along with those in belowEdge.
    const Point middle = {side.X(stage.Between(500, 900)), rim + 900};
    stage.Oval(middle, 1300, 900, {world.Lighter(0.3), world.Darker(0.3)});
    // Lands and bands of cloud, kept clear of the world's edge.
    const auto belowEdge = [&](double x, double depth) {
        // Finds the oval's upper edge above x and goes depth further down. With the middle at 700,
        // an x of 1350 gives 650 / 1300 = 0.5 and a root of 0.866, so the edge is about 121 below
        // the rim there. The limit of 0.95 keeps the value under the root positive for an x beyond
        // the oval.
        const double across = std::min(0.95, std::abs(x - middle.x) / 1300);
        return middle.y - 900 * std::sqrt(1 - across * across) + depth;
    };
    // The spots supply just x and a scale; their height is replaced by the one from belowEdge. At
    // scale 1 a land is centred 150 below the edge and is 34 in half height, which leaves 116
    // clear above its middle.
    for (const Spot& spot : stage.Spots({80, 0, 1345, 1}, 4))
        stage.Oval({spot.at.x, belowEdge(spot.at.x, 90 + 60 * spot.scale)}, 150 * spot.scale, 34 * spot.scale,
                   Ink(0x5FAF5A).Mix(world, 0.35));
    for (const Spot& spot : stage.Spots({40, 0, 1385, 1}, 5))
        stage.Oval({spot.at.x, belowEdge(spot.at.x, 40 + 90 * spot.scale)}, 220 * spot.scale, 10, White.Alpha(0.4));
    stage.Glow({712, rim}, 700, world.Lighter(0.5).Alpha(0.3), 0.12);
    const Point hub = {side.Pick(450.0, 712.0, 980.0), stage.Between(280, 340) + side.Pick(0, 0, 150)};
    SpaceStation(stage, hub, 1.45);
    Planet(stage, {side.X(1250), 110}, 44, 0xE8E0C8, false);

    // There is no ground here to recede, so the line is 0 and the factor 1, where the scenes with
    // a floor pass 0.6 to 0.75.
    stage.Perspective(0, 1);
    // Flyers are placed in two bands, above and below the rim. The strip from rim - 40 to rim + 20
    // belongs to neither, which keeps the world's edge clear.
    stage.Fly(
        {50, 50, 1375, rim - 40}, 32,
        "🧑‍🚀130 🛰️100 🚀110* 🛸108* ☄️92 🔧56 🪐80 🌟58 📡90 🧰66* 🔋56* 🛠️60 🪨54 💫60");
    stage.Fly({50, rim + 20, 1375, 930}, 14, "🌙60 ⭐48+ 🛰️90 ☄️80 🧑‍🚀120 🪨54");
}

/// A little moon in the rings of a giant, where the aliens live among the crystals.
void SpaceRings(Stage& stage, Arrangement side)
{
    const double surface = stage.Between(600, 650);
    stage.Box({0, 0, PictureWidth, surface + 60}, {0x12103F, stage.OneOf({0x54308F, 0x7A2F7F})});
    Starfield(stage, {0, 0, PictureWidth, surface}, 160);
    const Ink giant = stage.OneOf({0xF5A05C, 0xF27FA8, 0x6FD0E8});
    Planet(stage, {side.X(stage.Between(420, 620)), stage.Between(240, 320)}, side.Pick(200, 150, 250), giant, true);
    Planet(stage, {side.X(1200), 120}, 40, 0x6FDC9C, false);
    const Ink dust = stage.OneOf({0xE8946E, 0x8FB8D6, 0xC99BE0});
    Mountains(stage, surface, 130, dust.Darker(0.35), dust.Darker(0.2), false);
    Ground(stage, surface, dust.Lighter(0.25), dust.Darker(0.16));
    Flecks(stage, {0, surface + 30, PictureWidth, PictureHeight}, 60, 9, {dust.Darker(0.25), dust.Lighter(0.4)});
    Crystals(stage, {side.X(260), surface + 110}, 1.3);
    Crystals(stage, {side.X(1050), surface + 80}, 0.9);
    // The spots are chosen in unmirrored coordinates and x is mirrored afterwards, so the area
    // handed to Spots keeps its left below its right.
    for (const Spot& spot : stage.Spots({700, surface + 170, 1280, 880}, 2))
        Alien(stage, {side.X(spot.at.x), spot.at.y}, spot.scale);
    Rock(stage, {side.X(1370), 950}, side.Facing(1.7), dust.Darker(0.25));
    Crater(stage, {side.X(560), 900}, 70, dust);

    stage.Perspective(surface, 0.75);
    stage.Stand({30, surface + 70, 1395, 940}, 26,
                "👽90+ 🛸120* 👾80* 🤖100 💎54* 🪨72 🔮66* 🧪60* 🌵70 🍄60* 🐙80 🪐70 🥚56");
    stage.Fly({50, 50, 1375, surface - 90}, 16,
              "🛸108* 🚀110* ☄️92 ⭐48+ 🌟58 🌙70 💫60 🪨54 🛰️96");
}

} // namespace

// Works as SetUpCastle does, with the roots village for any layout other than 0 and 1. The pond
// and the roots darken the stage through Glade, while the meadow leaves the light to Sky.
void SetUpFairyGlade(Stage& stage)
{
    const Arrangement side = ArrangementOf(stage);
    switch (stage.Layout())
    {
    case 0:
        return FairyPond(stage, side);
    case 1:
        return FairyMeadow(stage, side);
    default:
        return FairyRoots(stage, side);
    }
}

// Follows the same pattern, and the ringed giant is the scene for layouts other than 0 and 1.
void SetUpSpace(Stage& stage)
{
    const Arrangement side = ArrangementOf(stage);
    switch (stage.Layout())
    {
    case 0:
        return SpaceMoonBase(stage, side);
    case 1:
        return SpaceStationOrbit(stage, side);
    default:
        return SpaceRings(stage, side);
    }
}

} // namespace pelmora::sample
