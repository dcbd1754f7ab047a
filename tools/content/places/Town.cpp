/*
 * Paints the street, the market and the funfair, each in several compositions chosen by the
 * stage's layout number. A scene first fixes a few levels, such as the horizon or the line where
 * the ground begins, then works from the sky forward and measures most things from those levels.
 * It ends by setting a perspective and scattering emoji over the ground, the water and the air.
 * Levels drawn from a range are kept in locals, because the parts that share one must agree on it.
 */
#include "places/Place.h"

#include "scenery/Buildings.h"
#include "scenery/Interior.h"
#include "scenery/Land.h"
#include "scenery/Ornaments.h"
#include "scenery/Outings.h"
#include "scenery/Plants.h"
#include "scenery/Rides.h"
#include "scenery/Sky.h"

namespace pelmora::sample
{

namespace
{

/// Houses on a square with a fountain, or along a canal.
void Square(Stage& stage, bool canal)
{
    // The foot of the house fronts, from which most of the square is measured. At 490 the sky is
    // given 390 as its lower level and the paving begins at 486.
    const double doorstep = stage.Between(470, 510);
    const Ink haze = Sky(stage, doorstep - 100, {Hour::Noon, Hour::Morning, Hour::Sunset, Hour::Night});
    // Sky has to come first, because the ink it returns is mixed into the skyline to sink the
    // distant city into the colour of the air.
    CitySkyline(stage, doorstep, 380, Ink(0x9CB0E3).Mix(haze, 0.45));
    Terrace(stage, -stage.Between(0, 100), PictureWidth + 10, doorstep, canal ? 0.95 : 1.05);
    Paving(stage, doorstep - 4, PictureHeight + 10, canal ? 0xDDD0C8 : 0xE8DCCB);
    const double middle = stage.Between(560, 860);
    if (canal)
    {
        // The water spans 80 to 240 below the doorstep. The two kerbs are painted after it and
        // overlap it by 8 at the near bank and 6 at the far one, which hides its edges.
        Water(stage, {0, doorstep + 80, PictureWidth, doorstep + 240}, 0x5FC8EB, 0x2A8BC8);
        stage.Box({0, doorstep + 232, PictureWidth, doorstep + 248}, {Cream, 0xB5AEB8});
        stage.Box({0, doorstep + 72, PictureWidth, doorstep + 86}, {Cream, 0xB5AEB8});
        Bridge(stage, {middle, doorstep + 190}, 1.3, 0xB8B2C2);
        // This setting is for the boats. The people on the paving get their own, 0.75, just before
        // they are placed.
        stage.Perspective(doorstep, 0.8);
        stage.Swim({60, doorstep + 120, 1365, doorstep + 225}, 4, "🚤130* 🛶130 🦆70+ 🦢90 ⛵110*");
        // Claimed after Swim, because the boats' band, 120 to 225 below the doorstep, lies inside
        // this strip of 70 to 250.
        stage.Reserve({0, doorstep + 70, PictureWidth, doorstep + 250});
    }
    else
    {
        stage.Oval({middle, doorstep + 200}, 260, 60, 0xD9CBB5);
        Fountain(stage, {middle, doorstep + 200}, 1.1);
        // The fountain can stand anywhere from 560 to 860, so its companions choose their sides by
        // it. With the middle at 800 the tree goes to 320, the bench to 550 and the café to
        // between 200 and 300, all in the roomier half, while the stall takes the other side at
        // 1220. With the middle at 600 they swap: tree 1080, bench 850, café 1120 to 1220, stall
        // 180.
        Tree(stage, {middle + (middle > 710 ? -480 : 480), doorstep + 150}, 1.2, stage.OneOf({0x4CB050, 0xF7A1C0}));
        Bench(stage, {middle + (middle > 710 ? -250 : 250), doorstep + 260}, 0.9);
        // Café tables and a flower stall along the house fronts fill the back of the square.
        const double cafe = middle > 710 ? stage.Between(200, 300) : stage.Between(1120, 1220);
        Parasol(stage, {cafe, doorstep + 110}, 0.8);
        Table(stage, {cafe - 90, doorstep + 60, cafe + 90, doorstep + 84}, doorstep + 150);
        // The cups stand at 82, just inside the table's lower edge at 84, and keep 10 clear of
        // both its ends.
        stage.Arrange(cafe - 80, cafe + 80, doorstep + 82, "☕50 🥐56 🍰56 🧃50* 🍪46");
        stage.Reserve({cafe - 110, doorstep + 20, cafe + 110, doorstep + 150});
        Stall(stage, {middle > 710 ? middle + 420 : middle - 420, doorstep + 120}, 240,
              "💐70* 🌷60* 🌻66 🪴66 🌹60");
        Flowers(stage, {middle - 150, doorstep + 70}, 0.9);
        Flowers(stage, {middle + 150, doorstep + 70}, 0.9);
    }
    // The canal and its kerb end 248 below the doorstep, so the lamps stand at 330 on the near
    // bank. Without a canal 120 is already paving.
    LampPost(stage, {middle - 360, doorstep + (canal ? 330 : 120)}, 1.05);
    LampPost(stage, {middle + 380, doorstep + (canal ? 330 : 120)}, 1.05);
    Bush(stage, {30, 960}, 1.6, 0x3A9E50);
    Bush(stage, {1400, 960}, 1.6, 0x3A9E50);
    stage.Perspective(doorstep, 0.75);
    // Beside a canal the crowd starts 270 below the doorstep, 20 past the reserved strip. On the
    // open square it may come as close as 60.
    stage.Stand(
        {30, doorstep + (canal ? 270 : 60), 1395, 942}, canal ? 30 : 32,
        canal
            ? "🚶‍♀️130 🚲120* 🕊️58+ 🐈70 🧳76* 🎨64 🖼️70 ☕52 🪴70 🎻90 🛴84* 📷56 🌷58* 🐦52*"
            : "🕊️58+ 🐦52* 🚶‍♂️130 🧍100 🎈66* 🍦60 🛴84* 🐈70 🐩84 💐60* ⚽52 🛹74* 🪀52* 🍿62 🧃54*");
    stage.Fly({60, 40, 1365, 190}, 7, stage.IsDark() ? NightFlyers : "🕊️70+ 🎈68* 🐦54* 🪁80*");
}

/// The sandy ring of a fairground under the lights, from `ground` down.
void FairGround(Stage& stage, double ground, double left, double right)
{
    // Only the three upper points follow the arguments; the lower three are fixed. CircusGround
    // passes a ground of 560 to 590, which keeps the upper edge at 680 or higher up the picture,
    // well above the fixed points from 860 down.
    stage.Blob({{left - 260, ground + 90},
                {700, ground + 20},
                {right + 300, ground + 70},
                {1330, 860},
                {900, 990},
                {160, 930}},
               {Ink(0xFBE6B5).Glowing(), Ink(0xEBBA85).Glowing()});
    Flecks(stage, {150, ground + 70, 1300, PictureHeight}, 130, 6, {Bright(0), Bright(1), Bright(2), Bright(3), White});
}

/// A circus come to town: the big top, with a big wheel or a helter-skelter beside it, turn and turn about.
void CircusGround(Stage& stage)
{
    // Even rounds get the wheel, odd ones the helter-skelter. The big top depends on it too:
    // beside the wheel it stands farther right at scale 1.15, beside the helter-skelter nearer the
    // middle at 1.4.
    const bool wheel = stage.Round() % 2 == 0;
    const double horizon = stage.Between(470, 500), ground = horizon + 90;
    const Ink haze = Sky(stage, horizon, {Hour::Sunset, Hour::Night, Hour::Noon});
    CitySkyline(stage, horizon + 10, 170, Ink(0x9C9CDC).Mix(haze, 0.4));
    // What Hills returns goes straight into TreeLine, so the trees are set along the ridge just
    // painted.
    TreeLine(stage, Hills(stage, horizon + 5, 8, 0x4FA86A), 0x3F9E76, 36);
    // Asked after Sky, which is given the hours to choose from, Night among them. By day the light
    // stays as it is.
    if (stage.IsDark())
        stage.SetLight(0xE9DFFA);
    Meadow(stage, horizon + 35, 0x6CBE57);

    const double side = stage.Between(300, 400), top = wheel ? stage.Between(930, 1030) : stage.Between(760, 860);
    FairGround(stage, ground, side, top);
    if (wheel)
        FerrisWheel(stage, {side, ground}, 1.1);
    else
        HelterSkelter(stage, {side - 60, ground + 10}, 0.95);
    BigTop(stage, {top, ground + 20}, wheel ? 1.15 : 1.4);
    // Halfway between the ride and the tent: with side at 350 and top at 980 the balloons float at
    // 665.
    Balloons(stage, {(side + top) / 2, ground + 90}, 1);
    LampPost(stage, {70, ground + 150}, 1.25);
    LampPost(stage, {1350, ground + 170}, 1.25);
    StringLights(stage, {side + 200, -10}, {PictureWidth + 20, 50}, 80);
    Bush(stage, {30, 960}, 1.6, 0x3A9E50);
    Bush(stage, {1400, 960}, 1.6, 0x3A9E50);

    stage.Perspective(ground, 0.72);
    stage.Stand({60, ground + 100, 1365, 925}, 11,
                "🤹150 🦁150 🐯150 🐘160 🦓150 🤸‍♀️140 🦭115 🐎150");
    stage.Stand(
        {40, ground + 80, 1385, 942}, 33,
        "🎩68 🐇72 🎺72 🥁76 🐒84 🎭70 🍿72 🎟️60 🪄66 🦜70 🎯72 🍭68* 🎳74 🪅82 🥤64*");
    stage.Fly({60, 60, 1365, horizon - 110}, 9,
              stage.IsDark() ? NightFlyers : "🎈76* 🎈66* 🎈84* 🕊️72 🪁92* 🛩️92* 🐦56*");
}

/// Stalls round a carousel in the middle of the day, or the carousel aside with a helter-skelter, turn and turn
/// about.
void Midway(Stage& stage)
{
    const bool centred = stage.Round() % 2 == 0;
    const double horizon = stage.Between(400, 430), ground = horizon + 60;
    Sky(stage, horizon, {Hour::Noon, Hour::Morning, Hour::Sunset});
    TreeLine(stage, Hills(stage, horizon + 5, 12, 0x5FB36E), 0x47A070, 30);
    Meadow(stage, horizon + 20, 0x74C45C);
    stage.Box({0, ground + 10, PictureWidth, PictureHeight}, {Ink(0xF2D7A6).Glowing(), Ink(0xE2B57E).Glowing()});
    Flecks(stage, {0, ground + 40, PictureWidth, PictureHeight}, 110, 6, {Bright(1), Bright(4), Bright(6), White});
    // Both lengths of bunting share the point 712, 60, so they read as one string tied up in the
    // middle. Move one end and the other has to follow.
    Bunting(stage, {-20, 24}, {712, 60}, 60);
    Bunting(stage, {712, 60}, {PictureWidth + 20, 20}, 60);

    constexpr const char* Treats[] = {"🍭68* 🍬56* 🍩60* 🧁62* 🍪54 🍫58",
                                      "🧸72 🦄70 🐶66 🐼66 🐸60* 🎁62*",
                                      "🌭64 🍿66 🥤60* 🍦62 🥨62 🧃56*"};
    // The first stall sells this list and the second, if there is one, the next. The remainder
    // wraps round, so a trade of 2 gives lists 2 and 0, and the two stalls never sell the same.
    const int trade = stage.Below(3);
    const double carousel = centred ? stage.Between(640, 780) : stage.Between(330, 420);
    const double foot = ground + stage.Between(250, 290), scale = centred ? 1.15 : 1.0;
    if (centred)
    {
        Stall(stage, {170, ground + 190}, 300, Treats[trade]);
        Stall(stage, {1255, ground + 200}, 300, Treats[(trade + 1) % 3]);
    }
    else
    {
        HelterSkelter(stage, {carousel + 460, ground + 150}, 0.9);
        Stall(stage, {1230, ground + 210}, 320, Treats[trade]);
    }
    // Carousel and CarouselDeck must be given the same spot and scale, or the horses below would
    // stand beside the deck instead of on it.
    Carousel(stage, {carousel, foot}, scale);
    const Area deck = CarouselDeck({carousel, foot}, scale);
    // Four horses spread evenly between points 40 inside the deck's ends. On a deck from 400 to
    // 1000 they stand at 440, 613, 787 and 960. The divisor is 3.0 because whole-number division
    // would give 0, 0, 0, 1 and pile three of them up at the left.
    for (int horse = 0; horse < 4; ++horse)
        stage.Put({std::lerp(deck.left + 40, deck.right - 40, horse / 3.0), deck.bottom}, "🎠110 🦄100 🎠110");
    stage.Reserve(deck.Grown(60));

    stage.Perspective(ground, 0.75);
    // The large figures begin 40 below the carousel's foot, in front of it, while the small props
    // may start higher up, 90 below the ground line.
    stage.Stand({40, foot + 40, 1385, 942}, 14,
                "🧍110 🎠140 🏎️140* 🚂140* 🐩105 🤸‍♀️140 🧍‍♀️140 🛴110* 🐕110");
    stage.Stand(
        {30, ground + 90, 1395, 942}, 26,
        "🍦66+ 🍭68* 🌭64 🍩60* 🧁62* 🥤64* 🎯72 🧸80 🎳74 🪀52* 🎈66* 🍬56* 🎟️60 🍿66");
    stage.Fly({60, 100, 1365, horizon - 60}, 8, "🎈76* 🎈66* 🎈84* 🕊️72 🪁92* 🦋56* 🐦56*");
}

/// After dark on a pier by a lake, the big wheel lit and doubled in the water. The wheel stands on the far shore
/// or at the end of the pier, turn and turn about.
void LakesideFair(Stage& stage)
{
    const bool far = stage.Round() % 2 == 0;
    const double horizon = stage.Between(330, 370), pier = stage.Between(600, 640);
    Sky(stage, horizon, {Hour::Night});
    stage.SetLight(0xE9DFFA);
    TreeLine(stage, Hills(stage, horizon + 5, 14, 0x3C6E7A), 0x2F5E6E, 30);
    Water(stage, {0, horizon + 10, PictureWidth, pier}, 0x3A4E9A, 0x23307A);
    // When the big wheel is at the end of the pier this value places only the lighthouse, and the
    // wheel itself stands at a fixed 1100.
    const double wheel = stage.Between(330, 520);
    if (far)
    {
        FerrisWheel(stage, {wheel, horizon + 40}, 0.9);
        BigTop(stage, {wheel + 560, horizon + 40}, 0.7);
        // Six glows step down the water below the wheel, each up to 150 to either side, and make
        // its broken reflection. The last lies 220 below the horizon, at most 590, so it stays
        // above the pier, which starts at 600 or lower.
        for (int i = 0; i < 6; ++i)
            stage.Glow({wheel + stage.Between(-150, 150), horizon + 70 + i * 30}, 60, Lamplight.Alpha(0.45), 0.2);
    }
    else
    {
        // Here the reflection climbs from the pier towards the horizon. The sixth glow is 215
        // above the pier, at least 385, just inside water that begins at 380 or higher up.
        for (int i = 0; i < 6; ++i)
            stage.Glow({1100 + stage.Between(-150, 150), pier - 40 - i * 35}, 70, Lamplight.Alpha(0.45), 0.2);
        Lighthouse(stage, {wheel - 120, horizon + 30}, 0.35);
    }
    // Follows the glows, so that the ripples run across the reflections.
    Ripples(stage, {0, horizon + 30, PictureWidth, pier - 20}, 24);
    stage.Swim({80, horizon + 80, 1345, pier - 40}, 5, "🦢90 🦆66+ 🛶110 🚣120*");
    stage.Reserve({0, horizon, PictureWidth, pier - 20});
    Boardwalk(stage, pier, PictureHeight + 10);
    // Waits until the boardwalk is down, because the wheel's foot is 40 below the pier's edge and
    // the boards would cover it.
    if (!far)
        FerrisWheel(stage, {1100, pier + 40}, 1.2);
    // The lights stop at 900 to leave room for the near wheel at 1100, and otherwise run off the
    // right edge. The stall and the lamp change places for the same reason.
    StringLights(stage, {-20, 40}, {far ? PictureWidth + 20 : 900.0, 70}, 70);
    Stall(stage, {far ? 1180.0 : 250.0, pier + 190}, 300, "🍭68* 🍬56* 🍩60* 🧁62* 🍿66 🥤60*");
    LampPost(stage, {far ? 80.0 : 700.0, pier + 120}, 1.15);
    // The lantern's own position picks its colour, so moving one can recolour it: 90, 930 and 1330
    // leave 2 when divided by 8, and 520 leaves 0.
    for (double x : {90.0, 520.0, 930.0, 1330.0})
        Lantern(stage, {x, 30}, 0.9, Bright(int(x) % 8));

    stage.Perspective(pier, 0.8);
    stage.Stand({50, pier + 90, 1375, 942}, 12,
                "💃150 🕺150 🧑‍🤝‍🧑150 🧍110 🐩105 🤹150 🦭115 👫150 🧍‍♀️140");
    stage.Stand(
        {30, pier + 70, 1395, 942}, 26,
        "🍿72 🧸80 🎁66* 🎯72 🍭68* 🎩68 🍦66 🎳74 🪅82 🥤64* 🎈66* 🏮70* 🪩70 🎆90 🍡64");
    stage.Fly({60, 40, 1365, horizon - 60}, 8, NightFlyers);
}

} // namespace

void SetUpStreet(Stage& stage)
{
    // Layout 0 is the road painted below, 2 is the canal, and any other number gives the square
    // with the fountain.
    if (stage.Layout() != 0)
        return Square(stage, stage.Layout() == 2);

    // With the doorstep at 530 the road runs from 635 to 830.
    const double doorstep = stage.Between(520, 550), kerb = doorstep + 105, nearKerb = kerb + 195;
    const Ink haze = Sky(stage, doorstep - 100, {Hour::Noon, Hour::Morning, Hour::Sunset, Hour::Night});
    CitySkyline(stage, doorstep, 440, Ink(0x9CB0E3).Mix(haze, 0.45));
    // Sets the opening between the two rows of houses. They stop at gap + 50 and resume at gap +
    // 230, and the tree and the zebra crossing are both centred on gap + 140.
    const double gap = stage.Between(380, 800);
    Paving(stage, doorstep - 4, kerb, 0xDDD0C8);
    Tree(stage, {gap + 140, doorstep}, 1.15, stage.OneOf({0x4CB050, 0xF7A1C0, 0xF0A02E}));
    {
        // While this object lives, drawing starts from gap + 50 and runs leftwards, so the row
        // begins flush with the opening and ends at the picture's left edge. The braces end it
        // before the right-hand row, which would otherwise be mirrored too.
        const auto leftwards = stage.At({gap + 50, 0}, -1);
        Terrace(stage, 0, gap + 50, doorstep, 1);
    }
    Terrace(stage, gap + 230, PictureWidth, doorstep, 1);

    stage.Box({0, kerb, PictureWidth, nearKerb}, {0x757A9C, 0x8A8FAE});
    stage.Box({0, kerb - 4, PictureWidth, kerb + 12}, {Cream, 0xB5AEB8});
    // Dashes are 70 long, so x + 35 is the middle of one, and those within 140 of the crossing's
    // centre are left out. With gap at 500 the centre is 640: the dashes from 540 and 670 are
    // dropped, those from 410 and 800 stay.
    for (double x = 20; x < PictureWidth; x += 130)
        if (std::abs(x + 35 - gap - 140) > 140)
            stage.Box({x, kerb + 98, x + 70, kerb + 106}, Cream, 4);
    // Stripes begin 26, 60, 94, 128 and 162 below the kerb, five in all; the last ends 14 short of
    // the near kerb.
    for (double y = kerb + 26; y < nearKerb - 20; y += 34)
        stage.Box({gap + 60, y, gap + 220, y + 19}, Cream, 3);
    Paving(stage, nearKerb, PictureHeight + 10, 0xDDD0C8);
    stage.Box({0, nearKerb - 6, PictureWidth, nearKerb + 8}, Cream);
    LampPost(stage, {gap - 130, kerb - 14}, 1.1);
    LampPost(stage, {gap + 420, kerb - 14}, 1.1);
    Bush(stage, {30, 960}, 1.6, 0x3A9E50);
    Bush(stage, {1400, 960}, 1.6, 0x3A9E50);

    constexpr auto Traffic = "🚗140* 🚕140 🚌160* 🚚155* 🚙140* 🛵115* 🚐150 🚒160 🚴125 🛻150*";
    // Two lanes, each a band only 8 deep, so the vehicles in one stand almost on a line. The
    // dashes, 98 to 106 below the kerb, lie between them.
    stage.Stand({60, kerb + 80, 1365, kerb + 88}, 4, Traffic);
    stage.Stand({60, kerb + 172, 1365, kerb + 180}, 4, Traffic);
    stage.Stand({30, doorstep + 40, 1395, kerb - 14}, 20,
                "🚶‍♀️115 🚶115 🏃‍♀️112 🐕74 🐈64 📮72* 🪴70 🛴84* 🚲100* 💐58*");
    stage.Stand(
        {100, nearKerb + 60, 1325, 944}, 12,
        "🐦56*+ 🌷60* 🛹76* 🐈80 🧳76* 🚧76 🛒90 🪴78 ⚽52 🗑️68 🛍️66* ☂️76* 🐿️60");
    stage.Fly({60, 40, 1365, 190}, 7, stage.IsDark() ? NightFlyers : "🕊️70 🎈68* 🚁92* 🛩️92* 🐦54*");
}

void SetUpMarket(Stage& stage)
{
    const int layout = stage.Layout();
    const double square = stage.Between(440, 470);
    const Ink haze = Sky(stage, square - 100);
    if (layout == 0)
    {
        Terrace(stage, -stage.Between(0, 90), PictureWidth, square, 0.88);
        // A veil that thickens from clear at the top to half-covering cream at the ground pales
        // the houses behind the stalls.
        stage.Box({0, 0, PictureWidth, square}, {White.Alpha(0), Cream.Alpha(0.5)});
    }
    else if (layout == 1)
    {
        // On the quay, with the fishing boats in.
        Water(stage, {0, square - 140, PictureWidth, square}, Ink(0x5FC8EB).Mix(haze, 0.25), 0x1F82C9);
        Sailboat(stage, {stage.Between(150, 450), square - 60}, 0.8);
        Sailboat(stage, {stage.Between(950, 1250), square - 40}, -0.9);
        Lighthouse(stage, {stage.Between(600, 800), square - 130}, 0.45);
    }
    else
    {
        // On the village green, under the trees.
        TreeLine(stage, Hills(stage, square - 60, 20, 0x7FBF8A), 0x4FA377, 26);
        Cottage(stage, {stage.Between(150, 400), square - 10}, 0.7);
        Cottage(stage, {stage.Between(1000, 1250), square}, -0.75);
    }
    // Either ground starts 2 above the line and laps over the foot of the backdrop, so no gap
    // shows between them.
    if (layout == 2)
        Meadow(stage, square - 2, 0x7CC663);
    else
        Paving(stage, square - 2, PictureHeight + 20, stage.OneOf({0xE0C9AE, 0xD5CBCB}));
    const double knot = stage.Between(500, 900);
    Bunting(stage, {-20, 30}, {knot, 14}, 70);
    Bunting(stage, {knot, 14}, {PictureWidth + 20, 44}, 70);

    constexpr const char* Goods[] = {
        "🍎56 🍐60 🍊54 🍇66 🍍84 🍉72 🍌66 🍓50 🍋52 🍑54",
        "🥕66 🥦66 🍆66 🌽70 🍅54 🫑56 🥬70 🧅54 🥔52",
        "💐80* 🌷68* 🌻80 🪴76 🌹70 🪻74* 🌵72 🌼56*",
        "🧀66 🥖80 🍞66 🍯62 🥚46 🥨62 🫒54 🥧72",
        "👒72 👜66* 🧣66* 🏺74 🧸72 🕰️68 🎻82 🫖64* 🧶56*",
    };
    constexpr const char* FishGoods[] = {"🐟66* 🦐56 🦞74 🦀66 🦑70 🐙70 🦪52",
                                         "🧊56 🐠60* 🐡62 🦐56 🍋52 🧂50 🐟66*"};
    int trade = stage.Below(5);
    // With two stalls the order is shuffled, and it matters further down: the lamp on the quay
    // goes by the first entry, the hay bale on the green by the second.
    const std::vector<double> stalls = layout == 0 ? std::vector{300.0, 712.0, 1124.0} : stage.Shuffled({330, 1050});
    for (size_t i = 0; i < stalls.size(); ++i)
    {
        const double foot = stage.Between(690, 760);
        // Each stall takes the next list and wraps after the fifth, so from a trade of 3 three
        // stalls sell lists 3, 4 and 0. The quay has two stalls and two lists of fish, one for
        // each.
        Stall(stage, {stalls[i], foot}, layout == 0 ? 340 : 380, layout == 1 ? FishGoods[i % 2] : Goods[trade++ % 5]);
    }
    if (layout == 0)
    {
        Balloons(stage, {55, 720}, 1.1);
        Tree(stage, {1410, 700}, 1.3, 0x4CB050);
    }
    else if (layout == 1)
    {
        Fountain(stage, {690, square + 170}, 0.7);
        // The lamp goes to the outer side of its stall: 330 gives 100, and 1050 gives 1280.
        LampPost(stage, {stalls[0] + (stalls[0] < 700 ? -230 : 230), 760}, 1.1);
    }
    else
    {
        Tree(stage, {710, square + 150}, 1.2, 0x4CB050, true);
        // The bale goes to the inner side, towards the tree: 330 gives 580, and 1050 gives 800.
        HayBale(stage, {stalls[1] + (stalls[1] < 700 ? 250 : -250), 860}, 0.9);
    }

    stage.Perspective(700, 0.85);
    // The lists follow the order of the layouts: town square, quay, village green. A change to one
    // layout's setting has to be made at the same position here.
    stage.Stand({40, 850, 1385, 935}, 4,
                stage.ByLayout("🚶‍♀️160 🚲140* 🛵130* 🛒115 🚶‍♂️160",
                               "🧑‍🍳150 🚶‍♀️160 🚲140* 🛒115 🐈90",
                               "🚶‍♂️160 👩‍🌾150 🐐120 🐖110 🚶‍♀️160"));
    stage.Stand(
        {30, 770, 1395, 942}, layout == 0 ? 15 : 22,
        stage.ByLayout(
            "🧺82 🐈86 🐦56*+ 📦76 🍉66 🐓86 🪴84 🛍️74* 🪣64*",
            "🧺82 🪣64* 📦76+ 🐟60* 🦀62 🎣90 ⚓86 🐈86 🕊️60+ 🧊54 🦞70 🛟70",
            "🧺82 🐓86 🐥50+ 🍉66 🎃76 🥕56 🌻80 🐇70 🪴84 🍯60 🥚46+ 🛍️74* 🐝46"));
    stage.Fly({60, 120, 1365, 260}, 4,
              stage.ByLayout("🕊️72 🎈70* 🦋54* 🐦56*", "🕊️72+ 🐦56* 🎈70*",
                             "🦋54* 🐝48 🐦56* 🎈70*"));
}

void SetUpFunfair(Stage& stage)
{
    // The lakeside takes every layout other than 0 and 1, so a further layout would repeat it
    // until it had a case of its own.
    switch (stage.Layout())
    {
    case 0:
        return CircusGround(stage);
    case 1:
        return Midway(stage);
    default:
        return LakesideFair(stage);
    }
}

} // namespace pelmora::sample
