/*
 * Draws the bakery, kitchen, playroom and living-room scenes onto a Stage, working roughly from
 * the back wall to the front. Each SetUp function at the end picks one of three scene functions by
 * stage.Layout(), after choosing shared colours where its scenes need them. A scene draws a few
 * anchor positions with stage.Between and places much of its furniture at fixed offsets from them,
 * so changing one anchor moves everything that hangs off it. Most scenes also swap furniture on
 * the parity of stage.Round(). Reserve and Perspective calls come before the Stand calls that
 * place loose things, and new furniture should keep that order.
 */
#include "places/Place.h"

#include "scenery/Buildings.h"
#include "scenery/Interior.h"
#include "scenery/Ornaments.h"
#include "scenery/Outings.h"
#include "scenery/Plants.h"
#include "scenery/Sky.h"

namespace pelmora::sample
{

namespace
{

// Each list is text made of entries split by spaces: an emoji, a number, then an optional * and an
// optional +, in that order. Some emoji elsewhere, such as the cooks, are several code points
// joined together, so an entry can't be treated as one character followed by digits.
constexpr auto Breads = "🍞76 🥖84 🥐70 🥨72 🥯66 🧇68 🍯66 🥞76";
constexpr auto Cakes = "🎂96 🍰76 🧁68* 🍩66* 🥧84 🍮70 🍪58 🥮64 🍡72";

/// The shop: a bread rack, and a glass counter of cakes.
void BakeryShop(Stage& stage, Ink paint)
{
    // The floor is fixed here because SetUpBakery has already papered the wall down to the same
    // 790. Change both together, or a gap or overlap appears at the skirting.
    const double floor = 790, counter = stage.Between(570, 600), window = stage.Between(230, 280);
    Tiles(stage, {0, counter - 110, PictureWidth, floor}, 70, 36, 0xF7F2EE, 0xDDD0CB);
    CheckedFloor(stage, floor, Cream, paint.Darker(0.12));

    RoomWindow(stage, {window - 115, 190, window + 115, 420}, "🪴72 🐈84 🌷62*");
    // Everything to the right of the window hangs off this value. With the window at 250, left is
    // 450, the rack spans 450 to 920, the clock sits at 1020 and the upper shelf starts at 1110.
    const double left = window + 200;
    const Area rack = {left, 190, left + 470, 480};
    stage.Box(rack.Moved({7, 6}), Shadow, 12);
    stage.Box(rack, Shaded(Wood), 12);
    // Each y is the bottom of a compartment 120 high, giving 210 to 330 and 346 to 466, both
    // inside the rack's 190 to 480. The bread is set 2 lower than the edge so that it rests on the
    // board.
    for (double y : {330.0, 466.0})
    {
        stage.Box({rack.left + 14, y - 120, rack.right - 14, y}, {DarkWood.Darker(0.4), DarkWood}, 4);
        stage.Arrange(rack.left + 18, rack.right - 18, y + 2, Breads);
    }
    Clock(stage, {left + 570, 205}, 52);
    Shelf(stage, left + 660, 1410, 270, "🫖70* ☕56 🍯64 🥛62 🍫62");
    Jars(stage, {left + 520, 408}, 3);
    // This ledge ends at left + 700 and the shelf below starts at left + 699, both near height
    // 408, so the two read as one continuous board. It is drawn after the jars and covers their
    // feet.
    stage.Box({left + 500, 406, left + 700, 423}, Shaded(Wood.Lighter(0.15)), 5);
    Shelf(stage, left + 699, 1410, 408, "🍬56* 🍭70* 🎁64* 🧁62*");
    Awning(stage, {0, 0, PictureWidth, 72}, stage.OneOf({0xF0627F, 0x35B5A5, 0x8A6BD9}));

    // The braces make the two draws happen left to right, which plain function arguments would not
    // guarantee. The counter comes out between 1000 and 1160 wide.
    const Area display = {stage.Between(130, 200), counter, stage.Between(1200, 1290), floor + 66};
    stage.Reserve(display);
    stage.Box(display.Moved({6, 16}), Shadow, 16);
    stage.Box(display, Shaded(paint), 12);
    stage.Box({display.left + 20, counter + 30, display.right - 20, counter + 234}, {0xFFF8E8, 0xF7E3CB}, 10);
    // The slanted highlights must stay within the glass, which ends 20 short of the counter's
    // right side. At the narrowest width of 1000, the last one starts 200 before that side and
    // reaches 120 further, leaving 80 to spare.
    for (double glint : {0.2, 0.55, 0.8})
    {
        const double x = std::lerp(display.left, display.right, glint);
        stage.Polygon({{x + 70, counter + 30}, {x + 120, counter + 30}, {x + 50, counter + 234}, {x, counter + 234}},
                      White.Alpha(0.55));
    }
    // The inner shelf goes down before its cakes, which stand at counter + 224, just inside its
    // top edge.
    stage.Box({display.left + 20, counter + 222, display.right - 20, counter + 232}, Shaded(0xD9B88F), 3);
    stage.Arrange(display.left + 40, display.right - 40, counter + 224,
                  "🍰72 🧁64* 🍩62* 🥧76 🍮66 🍓48 🍨68 🎂90");
    stage.Box({display.left - 16, counter - 6, display.right + 16, counter + 18}, {White, 0xDDD2D2}, 8);
    stage.Arrange(display.left, display.right, counter, Cakes);
    PottedPlant(stage, {55, 880}, 1.2);
    Balloons(stage, {1370, 850}, 1.25);
    stage.Stand({180, 925, 1390, 942}, 5, "🐈92 🧺78 🐁52 🛍️74* 👩‍🍳150 🧍110 👵140");
}

/// Behind the shop, where the dough is kneaded and the oven glows.
void Bakehouse(Stage& stage, Ink paint)
{
    // The oven is the anchor for this room: the window is placed from it, and the shelves and
    // cupboards from the window. The tiles start at 300, so the wallpaper from SetUpBakery stays
    // visible above them.
    const double floor = stage.Between(640, 680), oven = stage.Between(260, 380);
    Tiles(stage, {0, 300, PictureWidth, floor}, 60, 40, paint.Lighter(0.7), White);
    Floorboards(stage, floor, 0xC98F5E);
    Fireplace(stage, {oven, floor + 10});
    // The same floor - 264 row is used above every fireplace in these scenes, so it has to change
    // with the height of Fireplace.
    stage.Arrange(oven - 170, oven + 170, floor - 264, "🥖84 🍞72 🥨70 🥐66 🥯62");
    const double window = oven + stage.Between(380, 460);
    RoomWindow(stage, {window - 120, 110, window + 120, 340}, "🌾70 🪴70 🐈84");
    Shelf(stage, window + 190, 1410, 180, "🫙62 🍯62 🧂54 🥫60 🫖70*");
    Shelf(stage, window + 190, 1410, 320, "🥚46 🧈60 🥛62 🍋52 🧀62");
    // The clock normally hangs left of the oven, but moves to the right when that would put it too
    // near the picture's edge. An oven at 320 gives 80, which is kept; one at 260 gives 20, so the
    // clock goes to 520.
    Clock(stage, {oven - 240 < 60 ? oven + 260 : oven - 240, 150}, 46);
    Cupboards(stage, {window + 170, floor - 150, PictureWidth + 10, floor + 14}, paint);
    stage.Arrange(window + 190, PictureWidth - 10, floor - 150, "🥣66* 🍯62 🧺76 🥛60 🍓48 🫐48 🥧78");

    const double table = stage.Between(620, 820);
    Table(stage, {table - 270, floor + 30, table + 270, floor + 90}, floor + 250);
    stage.Arrange(table - 250, table + 250, floor + 88,
                  "🥣72* 🥚48 🧈60 🍳74 🥛62 🌾78 🫓70 🍯62 🥐64 🧂52");
    // The reserved area is larger than the table itself, 30 wider on each side and starting 40
    // above its top, to take in the food standing on it.
    stage.Reserve({table - 300, floor - 10, table + 300, floor + 255});
    PottedPlant(stage, {1380, 930}, 1.1);
    stage.Perspective(floor, 0.8);
    // The cooks get a shallow band of their own close to the wall, while the smaller things below
    // start further forward, at floor + 120.
    stage.Stand({40, floor + 40, 1385, floor + 70}, 3, "👩‍🍳140 🧑‍🍳140");
    stage.Stand({40, floor + 120, 1385, 940}, 10, "🐈96 🐁52 🧺84 🪣72* 🧹125 🥚50+ 📦80 🥛60 🧈56");
}

/// A table or two outside the shop, in the street.
void BakeryTerrace(Stage& stage, Ink paint)
{
    const double doorstep = stage.Between(560, 600);
    // Sky has to come first: the colour it returns is mixed into the skyline, and IsDark is
    // consulted further down to choose what flies.
    const Ink haze = Sky(stage, doorstep - 200, {Hour::Morning, Hour::Noon, Hour::Sunset});
    CitySkyline(stage, doorstep - 200, 200, Ink(0x9CB0E3).Mix(haze, 0.45));
    // The row of houses starts up to 120 outside the left edge, so the picture doesn't always cut
    // it at the same place.
    Terrace(stage, -stage.Between(0, 120), PictureWidth + 20, doorstep, 1.15);
    Awning(stage, {stage.Between(250, 450), doorstep - 250, stage.Between(900, 1100), doorstep - 190}, paint);
    Paving(stage, doorstep - 4, PictureHeight + 10, stage.OneOf({0xE5D5C5, 0xD8CCD0}));
    Tree(stage, {stage.Between(40, 120), doorstep + 40}, 1.2, 0x4CB050);

    // Shuffling decides which side gets the nearer table, since the first entry is the one placed
    // lower in the picture.
    const std::vector<double> tables = stage.Shuffled({400, 1000});
    for (double x : tables)
    {
        // Comparing doubles for equality is sound here because x is a copy of an element of the
        // same vector. The two values must stay different, or both tables would land at 780.
        const double y = x == tables[0] ? 780 : 720;
        Parasol(stage, {x - 30, y + 120}, 1.1);
        Table(stage, {x - 150, y, x + 150, y + 40}, y + 150);
        stage.Arrange(x - 130, x + 130, y + 38, "☕56 🥐66 🍰66 🧁60* 🥤60* 🍪50 🍩58*");
        stage.Reserve({x - 180, y - 40, x + 180, y + 160});
    }
    // The reserved areas around the tables end at 580 and begin again at 820, so a lamp post
    // between 650 and 780 stands in the gap whichever way the tables were shuffled.
    LampPost(stage, {stage.Between(650, 780), doorstep + 40}, 1.1);
    PottedPlant(stage, {1380, 940}, 1.2);
    stage.Perspective(doorstep, 0.75);
    stage.Stand(
        {40, doorstep + 60, 1385, 940}, 30,
        "🚶‍♀️140 🚶‍♂️135 🛵120* 🚲120* 🕊️58+ 🐦52* 🐈80 🛍️70* 🪴72 🥖70 🧺72 🌷58* 🐩86 💐60*");
    // The lower limit stays 120 above the skyline's base at doorstep - 200. With the doorstep at
    // 580, that is 260 against 380.
    stage.Fly({60, 40, 1365, doorstep - 320}, 5, stage.IsDark() ? NightFlyers : "🕊️70 🎈68* 🐦54* 🦋52*");
}

constexpr auto Groceries =
    "🍍92 🥖88 🧀64 🍅52 🥦66 🥕64 🍞70 🥚44 🍇64 🫑56 🍾88 🧈60 🍌66 🥬70 📻76*";

/// Cupboards along the back wall, a stove, a fridge, and a laid table in front. Every other round the fridge
/// stands at the far end and the window moves over to it.
void FittedKitchen(Stage& stage, Ink paint)
{
    // This flag mirrors the room, so every position below that depends on the fridge or window
    // needs a value for both cases.
    const bool turned = stage.Round() % 2 == 1;
    const double floor = turned ? 680 : 720, worktop = floor - 230;
    const double stove = turned ? stage.Between(620, 720) : stage.Between(300, 420);
    const double window = turned ? stage.Between(1080, 1140) : stage.Between(790, 880);
    const double fridge = turned ? 30 : 1170;
    Tiles(stage, {0, 330, PictureWidth, worktop}, 54, 40, paint.Lighter(0.62), White);
    if (stage.Chance(0.5))
        CheckedFloor(stage, floor, 0xF7EBDA, 0xD98F6E);
    else
        Floorboards(stage, floor, 0xD9A56E);

    RoomWindow(stage, {window - 135, 100, window + 135, 340}, "🪴72 🌵62 🌱54 🐈80 🌷60*");
    // The run of cupboards stops 14 short of the fridge on either side. Turned, the fridge covers
    // 30 to 245 and the cupboards start at 259; otherwise they end at 1156 and the fridge starts
    // at 1170.
    const double left = turned ? fridge + 229 : 0, right = turned ? PictureWidth : fridge - 14;
    // Two runs leave a space 220 wide for the stove, which is 216 wide, so a margin of 2 shows on
    // each side. The food on the worktop is split in the same way further down.
    Cupboards(stage, {left, worktop, stove - 110, floor + 14}, paint);
    Cupboards(stage, {stove + 110, worktop, right, floor + 14}, paint);
    Fridge(stage, {fridge, floor - 470, fridge + 215, floor + 26});
    stage.Arrange(fridge + 10, fridge + 205, floor - 468, "🐈84 🪴80 🧺74 📻72*");
    Stove(stage, {stove - 108, worktop, stove + 108, floor + 14});
    PanRail(stage, stove - 110, stove + 110, worktop - 194);
    Clock(stage, {stove + 175, 100}, 46);
    // Turned, the shelves must not run to the left wall, where the fridge now stands, so they get
    // a fixed width of 290 beside the stove.
    const double shelf = turned ? stove - 420 : 0;
    Shelf(stage, shelf, stove - 130, 170, "🥫60 🍯62 🧂54 🫙62 📕62*");
    Shelf(stage, shelf, stove - 130, 310, "🧄50 🧅52 🌶️56 🫒50 🍋50");
    if (!turned)
    {
        // The jars take the first part of this ledge, and the row of food starts at window + 330
        // to leave them room.
        Jars(stage, {window + 215, 118}, 2);
        stage.Box({window + 200, 116, PictureWidth, 133}, Shaded(Wood.Lighter(0.15)), 5);
        stage.Arrange(window + 330, PictureWidth, 118, "🍯62 🥫60 🫖72* 🥣62* 🥛60 🏺72 ⏲️58");
    }
    else
        Shelf(stage, stove + 200, window - 170, 240, "🍯62 🥫60 🫖72* 🥣62* 🥛60 🏺72 ⏲️58");
    stage.Arrange(left + 10, stove - 120, worktop, Groceries);
    stage.Arrange(stove - 104, stove + 104, worktop - 4, "🍲84 🥘84 🫖76* 🫕76");
    stage.Arrange(stove + 120, right, worktop, Groceries);

    const double table = turned ? stage.Between(520, 700) : stage.Between(640, 860);
    Rug(stage, {table, 900}, 430, 62);
    Table(stage, {table - 250, 700, table + 250, 760}, 915);
    stage.Put({table, 712}, "🎂96 🪴96 🫖84*");
    stage.Arrange(table - 280, table - 30, 758, "🥞78 🍳76 ☕56 🥗72 🥐62");
    stage.Arrange(table + 30, table + 285, 758, "🍕72 🧃60* 🍝78 🥧78 🍎50");
    stage.Reserve({table - 310, 660, table + 310, 925});
    stage.Perspective(floor, 0.85);
    stage.Stand({40, floor + 90, 1385, 940}, 10, "🐈104 🧺86 🪣74* 🧹120 🐁54 🪑140 🧶56*");
}

/// A bright kitchen with a long window over the sink and an island to cook at. Every other round the island
/// gives way to a round breakfast table and the window splits in two.
void IslandKitchen(Stage& stage, Ink paint)
{
    const bool split = stage.Round() % 2 == 1;
    // The worktop follows the floor, at 410 or 450, and the tiles fill the 140 above it. In the
    // split layout the tiles begin at 270 while the windows reach 300, so the windows must be
    // drawn after the tiles.
    const double floor = split ? 560 : 600, worktop = floor - 150;
    Tiles(stage, {0, worktop - 140, PictureWidth, worktop}, 46, 46, White, paint.Lighter(0.5));
    Floorboards(stage, floor, stage.OneOf({0xE8C295, 0xC98F5E}));
    Cupboards(stage, {-10, worktop, PictureWidth + 10, floor + 14}, paint.Lighter(0.25));
    if (split)
    {
        RoomWindow(stage, {230, 70, 470, 300}, "🌿60 🪴70 🐈80");
        RoomWindow(stage, {955, 70, 1195, 300}, "🌷60* 🌵62 🫖70*");
        Clock(stage, {712, 110}, 50);
        Shelf(stage, 590, 840, 250, "🫙62 🍯62 🧂54 🥫60");
    }
    else
    {
        RoomWindow(stage, {440, 60, 985, 290}, "🌿60 🪴70 🐈80 🌷60* 🌵62");
        Shelf(stage, 20, 330, 150, "🫙62 🍯62 🧂54 🥫60 📕62*");
        Shelf(stage, 20, 330, 270, "🍋50 🧄50 🌶️56 🫒50");
        Shelf(stage, 1095, 1405, 150, "🥣62* 🫖72* 🏺72 🥛60");
        Clock(stage, {1250, 270}, 46);
    }
    stage.Arrange(20, PictureWidth - 20, worktop,
                  "🍞70 🥦66 🍌66 🫖72* 🧀64 🥬70 🍅52 🍾88 🍇64 🥐62 ☕56 🧈60");

    if (split)
    {
        const double table = stage.Between(560, 860);
        Table(stage, {table - 260, 720, table + 260, 780}, 930);
        stage.Arrange(table - 240, table + 240, 778, "🥞78 🍳76 ☕56 🥗72 🥐62 🧃60* 🍓48 🥛60 🍯62");
        stage.Reserve({table - 320, 680, table + 320, 935});
        PendantLamp(stage, table, 370);
    }
    else
    {
        const double island = stage.Between(560, 860);
        Cupboards(stage, {island - 330, 740, island + 330, 900}, paint);
        stage.Arrange(island - 320, island + 320, 740,
                      "🥣72* 🥚48 🧈60 🍳74 🌾78 🫓70 🍯62 🥕64 🍋52 🧂52 🥔56");
        // The area starts 140 above the island's top because the food on it stands up into that
        // space.
        stage.Reserve({island - 340, 600, island + 340, 905});
        // The lamp hangs on whichever side of the island has more room, judged against the middle
        // of the picture. An island at 600 puts it at 1020, one at 800 puts it at 380.
        PendantLamp(stage, island < 712 ? island + 420 : island - 420, 330);
    }
    PottedPlant(stage, {60, floor + 320}, 1.15);
    stage.Perspective(floor, 0.8);
    stage.Stand({110, floor + 60, 1385, 942}, 20,
                "👩‍🍳150 🐈104 🧺86 🥔56+ 🧅54 🪣74* 🐁54 🪑130 🛒96 🧃56*");
}

/// An old farmhouse kitchen: a range in the chimney breast, a dresser of crockery and a long scrubbed table.
/// Every other round the dresser gives way to a window seat, and the range moves to the other wall.
void FarmhouseKitchen(Stage& stage, Ink paint)
{
    const bool seat = stage.Round() % 2 == 1;
    // The range takes the right-hand wall when the window seat is on the left, which spans 230 to
    // 670, and the left-hand wall when the dresser needs the space beside it.
    const double floor = seat ? 650 : 610, range = seat ? stage.Between(1010, 1090) : stage.Between(300, 380);
    stage.Box({0, 0, PictureWidth, 70}, {DarkWood.Lighter(0.1), DarkWood});
    // The beam ends start at 60, inside the ceiling strip that stops at 70, so no line of wall
    // shows between them.
    for (double x = 120; x < PictureWidth; x += 300)
        stage.Box({x, 60, x + 34, 96}, DarkWood, 4);
    CheckedFloor(stage, floor, 0xF2D9B5, 0xB9603F);
    Fireplace(stage, {range, floor + 14});
    stage.Arrange(range - 170, range + 170, floor - 264, "🫖72* 🕯️60 🏺70 🍶62 🫙60 ⏳58");
    PanRail(stage, range - 150, range + 150, floor - 300);
    if (seat)
    {
        RoomWindow(stage, {250, 110, 650, 360}, "🪴72 🐈84 🌷60* 🫖70*");
        // The cupboard is 20 wider than the window on each side and serves as the seat below it.
        Cupboards(stage, {230, floor - 150, 670, floor + 14}, paint);
        stage.Arrange(240, 660, floor - 150, "🥫60 🍯62 🧺76 🥛60 🍓48 🫐48 🍞70 🫙60");
        Shelf(stage, 760, range - 200, 200, "🧀62 🥚46 🧈60 🍯62 🥛62");
        Shelf(stage, -10, 170, 260, "🧄50 🧅52 🌶️56 🌾66");
    }
    else
    {
        const double dresser = range + stage.Between(330, 420);
        Bookcase(stage, {dresser, 90, dresser + 360, floor + 24}, 4, paint.Darker(0.15),
                 "🫖72* 🍵60 🥣62* 🏺70 🫙60 🍯62 🥛58 ☕56 🍶62");
        RoomWindow(stage, {dresser + 470, 120, dresser + 700, 350}, "🌾70 🪴72 🐈84");
        Clock(stage, {range - 240 < 60 ? range + 240 : range - 240, 140}, 46);
    }

    const double table = seat ? stage.Between(520, 700) : stage.Between(700, 860);
    Table(stage, {table - 330, floor + 110, table + 330, floor + 170}, floor + 300);
    stage.Arrange(table - 310, table + 310, floor + 168,
                  "🥧84 🍞72 🧀64 🥛60 🍎50 🥕60 🍲80 🫖72* 🌻76 🥚46 🍐56 🥗70");
    stage.Reserve({table - 380, floor + 70, table + 380, floor + 305});
    stage.Perspective(floor, 0.8);
    stage.Stand({40, floor + 40, 1385, 942}, 18,
                "🧍110 🐈104 🐁54 🧸80 🪑140 🧺86 🍼60 🐕110 🥾70 🪣74* 🐓96");
}

constexpr auto Keepsakes =
    "🏺74 🕰️68 🪴72 🏆68 📷58 🌍64 🕯️62 ⛵72* 🐚54 📻70* ⏳60 🪆66 🦉62";

/// Panelling below a rail, along the foot of the wall.
void Wainscot(Stage& stage, double floor, Ink paint)
{
    // Call this after Wallpaper, which it paints over, and before the floor is laid.
    stage.Box({0, floor - 170, PictureWidth, floor}, paint.Lighter(0.6));
    // The rail straddles the panelling's top edge, 6 above and 8 below, and hides the join with
    // the wallpaper.
    stage.Box({0, floor - 176, PictureWidth, floor - 162}, White);
    // Panels 96 wide repeat every 120, leaving strips of 24 between them.
    for (double x = 14; x < PictureWidth; x += 120)
        stage.Box({x, floor - 144, x + 96, floor - 42}, Shadow.Alpha(0.07), 4);
}

/// A low coffee table with a tea tray.
void CoffeeTable(Stage& stage, Point table)
{
    // The point passed in is the centre of the table top. Shadow and legs are drawn first so that
    // the top hides where the legs meet it.
    stage.Oval(table + Point{0, 78}, 170, 18, Shadow);
    // The two legs mirror each other and splay outwards, from 110 off centre at the top to 130 at
    // the foot.
    for (double side : {-1.0, 1.0})
        stage.Line({table + Point{side * 110, 10}, table + Point{side * 130, 76}}, 14, DarkWood);
    // The darker oval, 11 lower than the top, gives the table its thickness.
    stage.Oval(table + Point{0, 11}, 180, 36, DarkWood);
    stage.Oval(table, 180, 36, Shaded(0xE3B47C));
    stage.Arrange(table.x - 160, table.x + 160, table.y + 10, "🫖76* ☕54 🍰62 🍪50 💐84* 🍇58");
    // The area is written relative to the table and then moved to it: a table at (900, 805)
    // reserves 710 to 1090 across and 745 to 895 down. Callers must therefore draw the table
    // before calling Stand.
    stage.Reserve(Area{-190, -60, 190, 90}.Moved(table));
}

/// A sofa by the fire, a window and a bookcase. Every other round the bookcase gives way to a second window.
void Fireside(Stage& stage, Ink paint)
{
    const bool bright = stage.Round() % 2 == 1;
    // Hearth and sofa stay exactly 450 apart, and the windows, lamp, rug and bookcase are measured
    // from the sofa. A wider range for the hearth would move them all, the bookcase's right side
    // already reaching 1400.
    const double floor = stage.Between(620, 650), hearth = stage.Between(300, 360), sofa = hearth + 450;
    Wallpaper(stage, floor, paint);
    Wainscot(stage, floor, paint);
    Floorboards(stage, floor, 0xB98052);
    RoomWindow(stage, {sofa - 130, 110, sofa + 130, 370}, "🪴72 🌷62* 🌵62 🕯️58");
    Painting(stage, {hearth - 95, 95, hearth + 95, 230});
    PendantLamp(stage, sofa - 260, 130);
    if (bright)
    {
        RoomWindow(stage, {sofa + 300, 110, sofa + 560, 370}, "🐈84 🪴70 📚66*");
        PottedPlant(stage, {sofa + 620, floor + 60}, 1.2);
    }
    else
        Bookcase(stage, {sofa + 250, 100, sofa + 590, floor + 24}, 5, DarkWood.Lighter(0.22), Keepsakes);
    Fireplace(stage, {hearth, floor + 14});
    stage.Arrange(hearth - 176, hearth + 176, floor - 264, Keepsakes);
    Shelf(stage, -10, hearth - 140, 210, Keepsakes);
    Rug(stage, {sofa - 70, 830}, 470, 100);
    Sofa(stage, {sofa, floor + 70}, 1);
    PottedPlant(stage, {70, floor + 90}, 1.3);
    CoffeeTable(stage, {sofa + stage.Between(-140, 60), 805});
    stage.Perspective(floor, 0.8);
    stage.Stand(
        {30, floor + 70, 1395, 942}, bright ? 24 : 18,
        "🐈100 🧶58*+ 📚74* 🎻110 🧺84 🪵76 🥿60 🎁72* 🧸84 📰64 🐁50 ♟️56 ☎️68*");
}

/// A den between two tall bookcases, the sofa under a row of pictures, or under a long window every other round.
void Den(Stage& stage, Ink paint)
{
    const bool window = stage.Round() % 2 == 1;
    // The sofa's range keeps what hangs above it clear of the bookcases, which end at 330 and
    // begin at 1095. At 640 the window starts at 360 and the first picture at 340; at 780 both
    // rows end at 1060.
    const double floor = stage.Between(560, 590), sofa = stage.Between(640, 780);
    Wallpaper(stage, floor, paint.Darker(0.1));
    Floorboards(stage, floor, 0xD9A56E);
    Bookcase(stage, {20, 60, 330, floor + 24}, 5, stage.OneOf({0xF2E3CB, 0x8FC9D9, DarkWood.Lighter(0.3)}),
             "📚70* 🎮62 🎧60* 🏆66 📀56 🪀52* 🎲50 📷58");
    Bookcase(stage, {1095, 60, 1405, floor + 24}, 5, DarkWood.Lighter(0.22), Keepsakes);
    if (window)
        RoomWindow(stage, {sofa - 280, 90, sofa + 280, 300}, "🪴72 🌵62 🐈84 🌷62*");
    else
    {
        Painting(stage, {sofa - 300, 110, sofa - 130, 240});
        Painting(stage, {sofa - 90, 80, sofa + 90, 270});
        Painting(stage, {sofa + 130, 140, sofa + 280, 250});
    }
    Sofa(stage, {sofa, floor + 90}, 1.15);
    Rug(stage, {sofa, 820}, 520, 110);
    PottedPlant(stage, {420, floor + 60}, 1.1);
    CoffeeTable(stage, {sofa + stage.Between(-60, 60), 800});
    stage.Perspective(floor, 0.8);
    stage.Stand({30, floor + 80, 1395, 942}, 18,
                "🐕120 🎸125 🎮66 🍿62 🥤56* 🧦58* 🐈100 🧸84 📚74* 🎧64* 🛹90* 🏀62");
}

/// Christmas Eve by the fire, the tree lit and the window dark. Every other round the tree stands by the window
/// and an armchair takes its place by the fire.
void ChristmasEve(Stage& stage, Ink paint)
{
    const bool byWindow = stage.Round() % 2 == 1;
    // Darkness is set before anything is drawn, so that whatever consults the stage while drawing
    // already finds it night.
    stage.SetDark(true);
    const double floor = stage.Between(630, 660), hearth = byWindow ? stage.Between(360, 440) : stage.Between(880, 960);
    Wallpaper(stage, floor, paint.Darker(0.2));
    Wainscot(stage, floor, paint.Darker(0.2));
    Floorboards(stage, floor, 0xA86F45);
    Fireplace(stage, {hearth, floor + 14});
    stage.Arrange(hearth - 176, hearth + 176, floor - 264, "🧦58* 🕯️60 🧦58* 🔔54 🕯️60 🧦58*");
    Bunting(stage, {hearth - 180, floor - 270}, {hearth + 180, floor - 270}, 30);
    // Window and hearth are always 560 apart and only swap sides, which is why the tree, sofa and
    // shelf below each need two positions.
    const double window = byWindow ? hearth + 560 : hearth - 560;
    RoomWindow(stage, {window - 140, 100, window + 140, 360}, "🕯️58 🎄70 ⭐50");
    // By the window, the tree stands beyond it, at 1210 for a hearth at 400. Otherwise it fills
    // the space between window and hearth, at 570 for a hearth at 920.
    ChristmasTree(stage, {byWindow ? window + 250 : hearth - 350, floor + 140}, 2.1);
    Shelf(stage, byWindow ? -10 : 1120, byWindow ? 250 : 1435, 250, "🕯️60 📷58 🎁62* 🪆66 🕰️66");
    if (byWindow)
        Sofa(stage, {hearth + 330, floor + 80}, 0.85);
    else
        Sofa(stage, {window + 30, floor + 80}, 0.95);
    Rug(stage, {hearth, 860}, 420, 80);
    // The midpoint works for both arrangements: 680 for a hearth at 400 and a window at 960, 640
    // for 920 and 360.
    PendantLamp(stage, (hearth + window) / 2, 120);
    stage.Perspective(floor, 0.8);
    stage.Stand(
        {30, floor + 70, 1395, 942}, 30,
        "🎁72*+ 🕯️60 🧦58* 🍪52 🥛56 🐈100 🧶58*+ 🔔54 ☕54 🧸84 🦌100 ⛄90 🚂80* 🎁66*+");
}

constexpr auto Toys =
    "🧸80 🚂80* 🪆72 🎲50 🥁70 🚀78* 🦕80 🪀52* 🚗70* ⛵76* 🎨66 ⏰60* 🦆62 🧩56* 🪅76";

/// A child's room with a bed and a bookcase of toys. Every other round a play tent stands where the bed was.
void Nursery(Stage& stage)
{
    const bool tent = stage.Round() % 2 == 1;
    // The bookcase, pictures, shelf, rug and bed are all measured from the window, so its narrow
    // range keeps the row within the picture. The bookcase starts between 120 and 200, and the
    // shelf ends between 1300 and 1380.
    const double floor = stage.Between(590, 620), window = stage.Between(680, 760);
    Wallpaper(stage, floor, stage.InTurn({0xB5DCF7, 0xFBE3A0, 0xC4EBC9}));
    Floorboards(stage, floor, 0xE3B47C);
    RoomWindow(stage, {window - 120, 160, window + 120, 400}, "🌵62 🐈84 🪴70 🔭80*");
    // Both strings share the point above the window and so look like one garland. Their outer ends
    // lie beyond the picture's edges.
    Bunting(stage, {-10, 14}, {window, 8}, 56);
    Bunting(stage, {window, 8}, {PictureWidth + 10, 20}, 56);
    Bookcase(stage, {window - 560, 170, window - 200, floor + 30}, 4, stage.OneOf({0xF2E3CB, 0xE8A56E, 0x8FC9D9}),
             Toys);
    Painting(stage, {window + 220, 140, window + 370, 255});
    Clock(stage, {window + 460, 190}, 46);
    Shelf(stage, window + 210, window + 620, 380, Toys);
    Rug(stage, {window + stage.Between(-120, 40), 810}, 430, 112);
    if (tent)
        Tent(stage, {window + 380, floor + 150}, 1.3);
    else
        Bed(stage, {window + 420, floor + 85});
    ToyBlocks(stage, {stage.Between(300, 800), stage.Between(760, 880)});
    Balloons(stage, {70, floor + 60}, 1.15);
    stage.Perspective(floor, 0.78);
    stage.Stand({60, floor + 80, 1365, 925}, 6, "🎠140 🧸125 🛴125* 🎸130 🦒150 🚂120*");
    stage.Stand(
        {30, floor + 50, 1395, 942}, 22,
        "⚽62 🏀62 🚗76* 🚒86 🦖88 🧩56*+ 🖍️54* 🥁76 🪀52* 🎁68* 🛼68* 📚70* 🎺70 🚁84* 🐈88");
}

/// An attic under a sloping roof, painted with stars, where a cardboard rocket or a tent under the planets waits
/// for launch, turn and turn about.
void SpaceAttic(Stage& stage)
{
    // The rocket comes on even rounds, and gets a lower floor than the tent, which leaves more
    // wall above it.
    const bool rocket = stage.Round() % 2 == 0;
    const double floor = rocket ? stage.Between(610, 650) : stage.Between(540, 570), window = stage.Between(620, 800);
    const Ink night = stage.InTurn({0x2E3A7A, 0x6A2E7A, 0x1F5E6E});
    stage.Box({0, 0, PictureWidth, floor}, {night, night.Lighter(0.25)});
    Starfield(stage, {0, 0, PictureWidth, floor - 40}, 60);
    // The sloping roof is two mirrored triangles drawn over the starfield, so no stars show on it.
    // Their corners lie 10 outside the picture to leave no sliver at the edge.
    stage.Polygon({{-10, -10}, {320, -10}, {-10, 260}}, Shaded(0xE8D8C0));
    stage.Polygon({{PictureWidth + 10, -10}, {PictureWidth - 320, -10}, {PictureWidth + 10, 260}}, Shaded(0xE8D8C0));
    Floorboards(stage, floor, 0xC98F5E);
    RoomWindow(stage, {window - 110, 120, window + 110, 340}, "🔭80* 🪐60 🐈84");
    Planet(stage, {window - 330, 200}, 56, 0xF2A65A, true);
    Planet(stage, {window + 330, 150}, 40, 0x7FD1C4, false);
    Shelf(stage, 60, 420, 400, "🤖70 👾62* 🛸70* 🔋56 📚66* 🧩56*");
    Shelf(stage, 1000, 1380, 420, "🚀66* 🪐60 🌍62 🔦60* 🎮62 📡66");
    // The decimal points are needed: inside braces, a run-time choice between two ints would be a
    // narrowing conversion to double and would not compile.
    if (rocket)
        Rocket(stage, {stage.Chance(0.5) ? 260.0 : 1160.0, floor + 170}, 0.9);
    else
    {
        Tent(stage, {stage.Chance(0.5) ? 300.0 : 1080.0, floor + 160}, 1.2);
        Bunting(stage, {window - 400, 30}, {window + 400, 30}, 70);
    }
    Rug(stage, {window, 840}, 460, 90);
    stage.Perspective(floor, 0.78);
    stage.Stand({60, floor + 80, 1365, 925}, 6, "🦖130 🚀130* 🧸125 🤖110 👩‍🚀140 🛸120*");
    stage.Stand(
        {30, floor + 50, 1395, 942}, 28,
        "🤖80 👾70* 🎮70 🚀80* 🛸80* 🪐70 🔭80* 🧩56*+ 📚70* 🦕88 🔋56 🐢70 🌙60 ⭐50+ 🧑‍🚀90");
}

/// A pink corner for dressing up and tea parties, round a doll's house or a toy castle, turn and turn about.
void DollsCorner(Stage& stage)
{
    const bool castle = stage.Round() % 2 == 1;
    // The tea table is measured from the window, while the bookcase is fixed at the left and the
    // toy house has its own range between them.
    const double floor = stage.Between(560, 600), window = stage.Between(950, 1100);
    Wallpaper(stage, floor, stage.InTurn({0xF7C9DC, 0xC9E3F7, 0xFBE3C0}));
    CheckedFloor(stage, floor, 0xFFF0F5, 0xF2B8CF);
    RoomWindow(stage, {window - 130, 110, window + 130, 360}, "🌷62* 🪴70 🐈84 🦄62");
    Bookcase(stage, {60, 120, 380, floor + 30}, 4, 0xF2E3CB,
             "👗66 👒64 👑60 🎀58* 👠60* 🧣62* 💍50 🪞66 🧸70");
    const double toy = stage.Between(560, 720);
    if (castle)
        Castle(stage, {toy, floor + 110}, 0.55);
    else
        Cottage(stage, {toy, floor + 110}, 0.8);
    Painting(stage, {window - 420, 140, window - 270, 250});
    Table(stage, {window - 180, floor + 170, window + 180, floor + 220}, floor + 330);
    stage.Arrange(window - 160, window + 160, floor + 218, "🫖70* ☕54 🍰60 🧁56* 🍪50 🍩54*");
    stage.Reserve({window - 220, floor + 130, window + 220, floor + 335});
    stage.Perspective(floor, 0.8);
    stage.Stand({60, floor + 80, 1365, 925}, 6, "🎠140 🦄130 🧸125 🪁110* 🛹110* 🧚120");
    stage.Stand(
        {30, floor + 50, 1395, 942}, 24,
        "🖍️54*+ 🎨66 🧶56* 🪆72 🎀60* 🧸80 🪅76 🎈66* 🎁68* 👑60 🦄80 🪀52* 🐰70 👛56* 🩰60");
}

} // namespace

// The wall colour is chosen once here and handed on, so that the counter, cupboards or awning
// match it.
void SetUpBakery(Stage& stage)
{
    const Ink paint = stage.InTurn({0xF78FA8, 0x5CC9B5, 0xAE97EB});
    // The terrace is outdoors and paints its own sky. This test must stay in step with the switch,
    // whose default case is the terrace.
    if (stage.Layout() != 2)
        Wallpaper(stage, 790, paint.Lighter(0.45));
    switch (stage.Layout())
    {
    case 0:
        return BakeryShop(stage, paint);
    case 1:
        return Bakehouse(stage, paint);
    default:
        return BakeryTerrace(stage, paint);
    }
}

// The wallpaper goes down for every layout because none of the three kitchens paints its own. It
// reaches 790, below all their floors, which lie between 560 and 720, so each kitchen must cover
// the rest with its floor.
void SetUpKitchen(Stage& stage)
{
    const Ink paint = stage.OneOf({0x4FB8AB, 0x6C9CE0, 0x7FBF6E, 0xE8796F});
    Wallpaper(stage, 790, stage.InTurn({0xFBDC9C, 0xC4E0F5, 0xFBCDBF}));
    switch (stage.Layout())
    {
    case 0:
        return FittedKitchen(stage, paint);
    case 1:
        return IslandKitchen(stage, paint);
    default:
        return FarmhouseKitchen(stage, paint);
    }
}

// No colour is passed on, since each of these rooms chooses its own. Returning the void call ends
// the case, so no break is needed.
void SetUpPlayroom(Stage& stage)
{
    switch (stage.Layout())
    {
    case 0:
        return Nursery(stage);
    case 1:
        return SpaceAttic(stage);
    default:
        return DollsCorner(stage);
    }
}

// Unlike the kitchens, these rooms hang their own wallpaper, because each draws its own floor
// height and some darken the colour first.
void SetUpLivingRoom(Stage& stage)
{
    const Ink paint = stage.InTurn({0x7FB5A8, 0xE3A88A, 0x93A5D6});
    switch (stage.Layout())
    {
    case 0:
        return Fireside(stage, paint);
    case 1:
        return Den(stage, paint);
    default:
        return ChristmasEve(stage, paint);
    }
}

} // namespace pelmora::sample
