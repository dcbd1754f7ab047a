#include "places/Place.h"

#include "scenery/Buildings.h"
#include "scenery/Land.h"
#include "scenery/Ornaments.h"
#include "scenery/Outings.h"
#include "scenery/Plants.h"
#include "scenery/Sky.h"

namespace pelmora::sample
{

namespace
{

Ink Grass(Stage& stage)
{
    return stage.OneOf({0x6CC24A, 0x5DBB57, 0x82C544});
}

} // namespace

void SetUpFarm(Stage& stage)
{
    const double horizon = stage.Between(350, 400), yard = horizon + 135;
    const Ink haze = Sky(stage, horizon), grass = Grass(stage);
    TreeLine(stage, Hills(stage, horizon - 35, 32, Ink(0x6FB88A).Mix(haze, 0.45), 4), Ink(0x4FA377).Mix(haze, 0.3), 16);
    Fields(stage, horizon + 15, grass);
    Meadow(stage, yard - 40, grass);

    const std::vector<double> plots = stage.Shuffled({300, 700, 1110});
    const int layout = stage.Layout();
    Footpath(stage, {plots[0], yard}, plots[0] + stage.Between(-220, 220), 250);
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
    const Ink paint = stage.OneOf({Cream, 0xD9A56A});
    Fence(stage, -10, plots[0] - 150, yard + 26, 0.8, paint);
    Fence(stage, plots[0] + 150, PictureWidth + 20, yard + 26, 0.8, paint);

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

    stage.Perspective(yard, 0.68);
    if (layout != 1)
    {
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
    stage.Fly({60, 60, 1365, horizon - 20}, 8, "🕊️76 🐦62* 🦋58* 🐝50 🪁96* 🎈74* 🛩️92*");
}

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
    const std::vector<double> rows = stage.Shuffled({70, 330, 1110, 1370});
    for (size_t i = 0; i < (layout == 1 ? 2u : 4u); ++i)
    {
        const Ink leaves = stage.OneOf({0x3FA55A, 0x62BE48, 0x9CC93F, 0xF7A1C0});
        Tree(stage, {rows[i], horizon + 100}, stage.Between(0.95, 1.35), leaves);
    }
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
        stage.Stand(Area{-115, -40, 115, 50}.Moved(picnic), 6,
                    "🧺90 🥪60 🍉64 🧃56* 🥧66 🍇56 🍓48 🧁56*");
        stage.Reserve(Area{-150, -65, 150, 65}.Moved(picnic));
    }
    stage.Stand(
        {60, horizon + 190, 1365, 900}, 7,
        stage.ByLayout("🚴‍♀️160 🏃‍♂️150 🚶‍♀️150 🤸140 🛴115* 🚲135*",
                       "🚶‍♂️150 🧘‍♀️130 👩‍🦽140 🚶‍♀️150 🧑‍🍼140 🛴115*",
                       "🤸140 🏃‍♀️150 🧒120 🤾135 🐩100 🚲135*"));
    stage.Stand(
        {30, horizon + 150, 1395, 940}, 22,
        stage.ByLayout(
            "🐕100 🐿️72 🐈84 ⚽56 🛹80* 🌷64*+ 🐦56* 🦔62 🏸64 🥏58* 🐇70",
            "🐿️72 🦆70+ 🐦56*+ 🍦62 🎈66* 🌷64*+ 🦔62 🐢64 🐸56 🍞58 📰62 🐇70",
            "⚽56 🏐60 🥏58* 🏸64 🪁80* 🐿️72 🌼52*+ 🐞44 🦋50* 🐝48 🐇70 🧃54* 🍉60"));
    stage.Fly({60, 50, 1365, horizon - 100}, layout == 2 ? 10 : 8,
              stage.IsDark() ? NightFlyers
                             : stage.ByLayout("🪁100* 🎈74* 🕊️74 🦋54* 🚁96* 🐦58*",
                                              "🕊️74+ 🦢90 🐦58* 🦋54* 🎈74*",
                                              "🪁100* 🪁90* 🎈74* 🦅84 🦋54* 🐦58*"));
}

void SetUpBlossomGarden(Stage& stage)
{
    const double horizon = stage.Between(390, 430);
    const Ink haze = Sky(stage, horizon, {Hour::Morning, Hour::Morning, Hour::Sunset, Hour::Night});
    Mountains(stage, horizon + 10, 240, 0x8C92D6, haze, true);
    TreeLine(stage, Hills(stage, horizon + 10, 20, 0x7FBF8A), 0xF2B1CC, 22);
    Meadow(stage, horizon + 60, 0x7CC663);
    Flecks(stage, {0, horizon + 90, PictureWidth, PictureHeight}, 170, 7, {0xFFC4DC, 0xFFE3EE, 0xF79AC0});

    const double shrine = stage.Between(330, 480);
    Footpath(stage, {shrine, horizon + 110}, shrine - 120, 210, 0xE3DCD2);
    Tree(stage, {stage.Between(720, 800), horizon + 85}, 0.85, 0xF7A8C8);
    Pagoda(stage, {shrine, horizon + 115}, 1.05);
    Tree(stage, {1180, horizon + 140}, stage.Between(1.45, 1.7), 0xF99CC2);
    Tree(stage, {60, horizon + 170}, 1.45, 0xFBB9D4);
    Bush(stage, {shrine + 200, horizon + 135}, 0.9, 0x3A9E60);

    const Point lake = {stage.Between(840, 940), 745};
    const Area pond = Pond(stage, lake, 350, 125, 0xB8B8C8, {0x45B5CE, 0x8FE3E0});
    Bridge(stage, lake + Point{-30, -70}, 1.2, 0xE0453E);
    LilyPad(stage, lake + Point{-210, 40}, 1);
    LilyPad(stage, lake + Point{190, 56}, 1.1);
    Rock(stage, lake + Point{-340, 70}, 0.9);
    Reeds(stage, lake + Point{325, 10}, 1.1);
    Flowers(stage, {230, 900}, 1.1);
    CornerLeaves(stage, 0x2F8F62);
    Fireflies(stage, {0, horizon, PictureWidth, 900}, 22);

    stage.Perspective(horizon + 100, 0.7);
    stage.Swim(pond, 6, "🦢110 🦆80 🐠70*+ 🪷70 🐢76");
    stage.Reserve(Area{-350, -120, 350, 130}.Moved(lake));
    stage.Stand({40, horizon + 160, 1385, 930}, 7,
                stage.ByLayout("🦚135 🦌145 🧘‍♀️115 🎎120 🦩135 🎋130",
                               "🦌145 🐈100 👘110 🎎120 🧘‍♀️115 🦢110",
                               "🦚135 🦩135 🎋130 🐼130 🦌145"));
    stage.Stand({30, horizon + 140, 1395, 942}, 24,
                stage.ByLayout(
                    "🌷66*+ 🪻74* 🐇74 🍵60 🫖70* 🪴80 🐌52 🍡66 🪭72* 🍱70 🐞44 🏮66",
                    "🪷66 🌸52+ 🐢70 🐿️66 🍙52 🍵60 🐌52 🪴80 🎐62 🌱52 🐦56* 🐸56 🪻74*",
                    "🌺62*+ 🍡66 🏮66 🪭72* 🐇74 🐞44 🍱70 🫖70* 🐿️66 🎏80 🌷66*+ 🦋50*"));
    stage.Fly({60, 50, 1365, horizon}, 11, "🌸44+ 🦋58* 🕊️76 🪁96* 🐦58* 🐝48");
}

void SetUpWinterVillage(Stage& stage)
{
    const double horizon = stage.Between(360, 400), street = horizon + 160;
    const Ink haze = Sky(stage, horizon, {Hour::Night, Hour::Night, Hour::Morning, Hour::Sunset});
    Mountains(stage, horizon + 10, 215, 0x8FA3DB, haze, true);
    PineLine(stage, Hills(stage, horizon + 15, 26, 0xDCE9FA), 0x5C93AE, 44);
    Ground(stage, horizon + 75, 0xF6FAFF, 0xD5E5FA);

    const std::vector<double> plots = stage.Shuffled({290, 720, 1140});
    Footpath(stage, {plots[0] - 50, street}, plots[0] + 60, 230, 0xC5D6F0);
    for (double x : {40.0, 505.0, 935.0, 1385.0})
        Pine(stage, {x, street - 25}, stage.Between(0.8, 1.2), 0x2A8A72, true);
    Cottage(stage, {plots[1], street - 40}, 0.88, true);
    Cottage(stage, {plots[2], street - 15}, -1, true);
    Cottage(stage, {plots[0], street + 5}, 1.15, true);
    Fence(stage, plots[1] - 150, plots[1] + 150, street + 10, 0.75, Wood);
    LampPost(stage, {plots[0] + 170, street + 90}, 1.05);

    const Area rink = Pond(stage, {plots[2], stage.Between(730, 780)}, 230, 84, White, {0x9CD5F5, 0xD5F2FF});
    Snowman(stage, {plots[1] + stage.Between(-40, 40), stage.Between(780, 850)}, 1);
    Pine(stage, {10, 985}, 1.6, 0x23785F, true);
    Pine(stage, {1420, 990}, 1.4, 0x23785F, true);
    Snowfall(stage, WholePicture, 150);

    stage.Perspective(street, 0.7);
    stage.Stand(rink, 4, "🐧92+ ⛸️70 🏒80 🥌64*");
    stage.Reserve(rink.Grown(55));
    stage.Stand({60, street + 70, 1365, 900}, 8,
                stage.ByLayout("🦌150 🐎150 🎄160 🛷120 ⛄125", "🎄160 🎅150 🛷120 🦌150 ⛄125",
                               "⛄125 🐎150 🦊96 🎄160 🛷120 🧑‍🎄150"));
    stage.Stand(
        {30, street + 50, 1395, 940}, 24,
        stage.ByLayout("🎁68*+ 🐇74 🐿️68 🧤58* 🧣68* 🪵72 🐦56* 🎿84 🔔54 🦉66 ☕54 🧸72",
                       "🎁68*+ 🍪54 🥛56 🔔54 🕯️60 🧸72 🎄90 🦌96 🍬56* 🪵72 🧦62*",
                       "⛸️70 🏒80 🧤58* 🧣68* 🐧80+ 🦉66 🐇74 ☕54 🎿84 🥌62* 🐦56*"));
    stage.Fly({60, 50, 1365, horizon - 110}, 8,
              stage.IsDark() ? NightFlyers : "❄️56 🕊️72 🐦58*+ 🎈70* 🦅84 🛩️90*");
}

void SetUpRailway(Stage& stage)
{
    const double horizon = stage.Between(300, 340), rail = stage.Between(640, 680);
    const Ink haze = Sky(stage, horizon), grass = Grass(stage);
    Mountains(stage, horizon + 10, 170, 0x8C9FD9, haze, true);
    TreeLine(stage, Hills(stage, horizon + 5, 22, Ink(0x6FB88A).Mix(haze, 0.3)), 0x4FA377, 20);
    Fields(stage, horizon + 45, grass);
    const std::vector<double> plots = stage.Shuffled({240, 520, 820});
    Windmill(stage, {plots[0], horizon + 85}, 0.6);
    Cottage(stage, {plots[1], horizon + 100}, 0.55);
    Tree(stage, {plots[2], horizon + 100}, 0.6, 0x4CB050, true);
    Tree(stage, {1340, horizon + 150}, 0.9, 0x3FA55A);
    Meadow(stage, horizon + 160, grass);
    HotAirBalloon(stage, {stage.Between(950, 1200), 130}, 1);

    stage.Box({0, rail - 14, PictureWidth, rail + 34}, {0xCDBFB4, 0xA89A98});
    for (double x = 0; x < PictureWidth; x += 44)
        stage.Line({{x + 6, rail - 6}, {x - 4, rail + 22}}, 13, DarkWood);
    stage.Box({0, rail, PictureWidth, rail + 9}, {0xE9ECF5, Iron});
    SteamTrain(stage, stage.Between(-60, 0), rail,
               {"🎁76* 🧳84* 📦70 🎸96 🥁76", "🍉72 🍍90 🍎60 🍇70 🍌70", "🐄115 🐖92 🐑92 🐐96 🐓76",
                "🦒130 🐘120 🐒84 🦩110"});
    stage.Reserve({0, rail - 20, PictureWidth, rail + 40});

    Daisies(stage, {0, rail + 70, PictureWidth, 945}, 14);
    Fence(stage, plots[0] - 150, plots[0] + 130, rail + 120, 0.9, Cream);
    Flowers(stage, {plots[1] + 300, 915}, 1.1);
    Rock(stage, {plots[2], 900}, 0.9);
    CornerLeaves(stage, 0x2F8F52);

    stage.Perspective(rail, 0.8);
    stage.Stand({40, rail + 130, 1385, 930}, 6,
                stage.ByLayout("🚴140 🐑115+ 🐎150 🛵125*", "🧳90* 🚶‍♀️150 🐄150 🚲120*",
                               "🐐120 🐑115+ 🦌140 🚜150"));
    stage.Stand({30, rail + 100, 1395, 942}, 24,
                stage.ByLayout("🌻90 🐇74 🌷64*+ 🦔64 🍄56* 🐌52 🌼52 🪨60 🐞44 🪵66 🧺72 🪿88",
                               "🧳80* 🎒72* 🕰️62 🗞️60 ☕52 🐦52* 🌷64*+ 🐈80 🪴70 📦70",
                               "🐓84 🐥50+ 🌾80+ 🐿️68 🍄56* 🐞44 🦋50* 🍎52 🐌52 🦔64 🪵66"));
    stage.Fly({60, 50, 1365, horizon - 40}, 8, "🕊️74 🐦58* 🛩️96* 🦋54* 🪁90* 🦅84");
}

void SetUpCampsite(Stage& stage)
{
    const double horizon = stage.Between(350, 390), shore = horizon + 170;
    const Ink haze = Sky(stage, horizon, {Hour::Night, Hour::Sunset, Hour::Noon, Hour::Morning});
    Mountains(stage, horizon + 5, 260, 0x7C88C8, haze, true);
    PineLine(stage, Hills(stage, horizon + 5, 10, 0x4C9A86), 0x3F8C82, 70);
    Water(stage, {0, horizon + 36, PictureWidth, shore + 20}, Ink(0x7FD0EE).Mix(haze, 0.4), 0x3A9BD0);
    stage.Mound(Skyline(stage, shore - 6, 10), shore + 40, 0xE3CF9C);
    Meadow(stage, shore + 14, 0x5DB257);

    Pine(stage, {150, shore + 60}, 1.3);
    Pine(stage, {30, shore + 130}, 1.9, 0x247F5E);
    Pine(stage, {1390, shore + 110}, 1.75, 0x247F5E);
    const std::vector<double> pitches = stage.Shuffled({370, 1040});
    stage.Oval({720, shore + 230}, 250, 62, Ink(0xD9BE8A).Alpha(0.85));
    Tent(stage, {pitches[0] - 20, shore + 150}, 1.1);
    if (stage.Layout() != 2)
        Camper(stage, {pitches[1], shore + 135}, stage.Layout() == 0 ? 1.05 : -0.9);
    else
        Tent(stage, {pitches[1] + 30, shore + 120}, -0.95);
    Campfire(stage, {720, shore + 235}, 1.1);
    Rock(stage, {stage.Between(220, 480), 915}, 1);
    Bush(stage, {stage.Between(950, 1200), 930}, 1.05, 0x35964F);
    CornerLeaves(stage, 0x27804F);
    Fireflies(stage, {0, shore - 60, PictureWidth, 900}, 24);

    stage.Perspective(horizon, 0.62);
    stage.Swim({200, horizon + 85, 1300, shore - 30}, 6, "🛶150 🚣140 🦆84+ 🦢100 ⛵140*");
    stage.Stand({60, shore + 110, 1365, 920}, 6,
                stage.ByLayout("🦌150 🚲135* 🎸120 🦡100 🦫100", "🐻140 🦌150 🛶130 🦫100",
                               "🐕110 🦊96 🎸120 🦝96 🚲135*"));
    stage.Stand(
        {30, shore + 80, 1395, 942}, 25,
        stage.ByLayout("🎒80* 🪵76 🍄56*+ 🥾62 🔦58* 🐿️70 🦔64 🐇72 🪓72 🧭52 🍳66 🦨76",
                       "🎣92 🐟56* 🪣62* 🥾62 🐸56 🦆72 🍄56*+ 🎒80* 🪵76 🧺70 🦉66",
                       "🔭96* 🌭60 🍳66 ☕54 🧺70 🔦58* 🦉66 🦔64 🪓72 🪵76 🏮60"));
    stage.Fly({160, 50, 1300, horizon - 70}, 7,
              stage.IsDark() ? NightFlyers : "🦅90 🐦58* 🦋54* 🕊️72 🚁92* 🪂96*");
}

void SetUpAutumnWood(Stage& stage)
{
    const double floor = stage.Between(480, 530);
    stage.Box({0, 0, PictureWidth, floor + 60}, {0xFFD88A, 0xFFF4D2});
    for (Ink mist : {Ink(0xF5CF94), Ink(0xE3AC76)})
        for (const Spot& spot : stage.Spots({0, 0, PictureWidth, 0}, 11))
            stage.Line({spot.at, {spot.at.x + spot.pick % 30 - 15, floor + 30}}, 24 * spot.scale, mist);
    TreeLine(stage, Hills(stage, floor - 30, 16, 0xE3B562), 0xE59A4C, 30);
    Meadow(stage, floor, 0xB5B544);
    const double way = stage.Between(600, 830);
    Footpath(stage, {way, floor + 5}, way + stage.Between(-150, 150), 330, 0xEBC98F);
    Flecks(stage, {0, floor + 20, PictureWidth, PictureHeight}, 260, 11, {0xE8742F, 0xD9463E, 0xF7B733, 0xB5603A});

    if (stage.Chance(0.6))
        Cottage(stage, {way + 45, floor + 14}, 0.85);
    else
        Tree(stage, {way + 90, floor + 10}, 1.1, 0xE8612F, true);
    for (double x : {380.0, 1060.0})
        Trunk(stage, {x + stage.Between(-40, 40), floor + 45}, 56, 0x9C6642);
    for (double x : {150.0, 1270.0})
        Trunk(stage, {x + stage.Between(-40, 40), floor + 150}, 104, 0x8A5638);
    Canopy(stage, 150, {0xF08A2E, 0xE0532F, 0xF5B82E, 0xD9702A});
    SunRays(stage, 800, 0.2);
    Bush(stage, {470, floor + 75}, 1, 0xD9702A, false);
    Rock(stage, {stage.Between(950, 1100), floor + 180}, 0.9);
    CornerLeaves(stage, 0xB5702A);

    stage.Perspective(floor, 0.66);
    stage.Stand({60, floor + 90, 1365, 920}, 8,
                stage.ByLayout("🦌165 🦡110 🦃110 🦨100 🚶‍♂️160", "🐗130 🦊110 🦌165 🐻150",
                               "🚶‍♀️160 🦃110 🦝100 🦡110 🦫100"));
    stage.Stand(
        {30, floor + 60, 1395, 942}, 27,
        stage.ByLayout(
            "🍄64*+ 🦔76 🐿️82 🐇78 🌰48+ 🎃80 🪵82 🧺82 🐌56 🍎50 🦉76 🥾62 🪺62 ☂️84*",
            "🌰48+ 🐿️82 🍂60+ 🦔76 🍄64*+ 🐛52 🪺62 🐸56 🦉76 🍁56 🐌56",
            "🎃80+ 🧺82 🍎50+ 🍐52 🥧70 🪵82 ☕54 🧣64* 🐇78 🦔76 🍄64*+"));
    stage.Fly({60, 190, 1365, floor - 20}, 12, "🍁56 🍂58 🐦64* 🦋58* 🪶56 🐝48 🍃54");
}

} // namespace pelmora::sample
