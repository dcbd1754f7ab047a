/*
 * Paints the reef, the beach and three kinds of harbour. The scenes fix their water levels first,
 * paint backdrop, water and landmarks from back to front, and then scatter creatures and props
 * between those levels. Variety comes by different routes: the reef shuffles two plots and steps
 * through three colourings, the beach mirrors chosen positions, and the harbour passes one
 * Arrangement to whichever of its scenes the layout selects.
 */
#include "places/Place.h"

#include "scenery/Buildings.h"
#include "scenery/Land.h"
#include "scenery/Landmarks.h"
#include "scenery/Ornaments.h"
#include "scenery/Outings.h"
#include "scenery/Plants.h"
#include "scenery/Sky.h"

#include <array>

namespace pelmora::sample
{

namespace
{

// Paints a boarded quay from `top` to the bottom of the picture, with a rail of posts and rope
// that rises 60 above it. Call it after whatever should be seen behind the rail.
void Dock(Stage& stage, double top)
{
    stage.Box({0, top - 10, PictureWidth, top + 4}, Shadow);
    stage.Box({0, top, PictureWidth, PictureHeight}, DarkWood);
    // Boards are 61 wide at a step of 64, so 3 of the dark wood beneath shows as a joint between
    // them.
    for (double x = -200; x < PictureWidth + 200; x += 64)
    {
        // Pushes a point away from the middle by three tenths of its distance: 100 right of centre
        // becomes 130 at the bottom edge. The boards widen towards the viewer that way.
        const auto spread = [](double at) { return at + (at - PictureWidth / 2) * 0.3; };
        stage.Polygon({{x, top}, {x + 61, top}, {spread(x + 61), PictureHeight}, {spread(x), PictureHeight}},
                      Ink(0xD29A62).Lighter(stage.Between(0, 0.22)));
    }
    stage.Box({0, top - 4, PictureWidth, top + 12}, Shaded(Wood));
    // Each rope ends 250 along, exactly where the next post stands, and sags 28 in between. It is
    // painted before its post, so the posts hide the joins, and the band from 46 to 34 above the
    // deck wraps the height of 40 at which the ropes meet.
    for (double x = stage.Between(20, 120); x < PictureWidth; x += 250)
    {
        stage.Curve({{x, top - 40}, {x + 125, top - 12}, {x + 250, top - 40}}, 6, 0xF2DDB0);
        stage.Box({x - 14, top - 60, x + 14, top + 18}, Shaded(DarkWood.Lighter(0.1)), 7);
        stage.Box({x - 16, top - 46, x + 16, top - 34}, 0xF2DDB0, 5);
    }
}

/// The water of a reef by the round: sunlit shallows, the deep blue of open sea, the green of a lagoon.
struct ReefLight
{
    // The first two blend from the top of the water to its bottom. `deep` also tints the distant
    // ridges and the far edge of the sand.
    Ink shallow, deep, sand;
    // Handed to SunRays; the deep blue water has the lowest value of the three.
    double rays;
};

} // namespace

void SetUpReef(Stage& stage)
{
    // Each layout has landmarks of its own; the water comes round out of step between them.
    const int turn = stage.Round() + stage.Layout();
    // The landmark alternates with the round while the water steps through three colourings, so
    // within a layout that alternates a pairing returns only after six rounds. In layout 0, rounds
    // 1 and 4 share the second colouring, but round 1 shows the castle and round 4 the wreck.
    const bool other = stage.Round() % 2 == 1;
    const ReefLight light = std::array<ReefLight, 3>{{{0x55DCEB, 0x1668B8, 0xF2D596, 0.24},
                                                      {0x3F9FE0, 0x1A2F8A, 0xE8D9C4, 0.12},
                                                      {0x8AE8C4, 0x1A8C8A, 0xF7E3A8, 0.3}}}[size_t(turn % 3)];
    const double bed = stage.Between(700, 750);
    const Ink deep = light.deep;
    stage.Box({0, 0, PictureWidth, bed + 60}, {light.shallow, deep});
    // These are filled up to the top edge, not down, as the light under the surface. Around the
    // upper 20 or so the two overlap, and the white is doubled.
    for (double y : {46.0, 22.0})
        stage.Mound(Skyline(stage, y, 12, 14), 0, White.Alpha(0.2));
    SunRays(stage, 720, light.rays);
    // The farther ridge comes first and is lightened more, by about 0.13 against 0.06, so it fades
    // into the water. Its weeds are rooted 20 below the ridge line and painted before the ridge,
    // which then covers their feet.
    for (double rise : {190.0, 90.0})
    {
        const Points ridge = Skyline(stage, bed - rise, 70, 7);
        const Ink far = deep.Lighter(rise / 1500).Darker(0.06);
        for (const Spot& spot : stage.Spots({0, 0, PictureWidth, 0}, 5))
            Seaweed(stage, {spot.at.x, HeightAt(ridge, spot.at.x) + 20}, 130 * spot.scale, far);
        stage.Mound(ridge, bed + 60, {far.Lighter(0.06), far.Darker(0.1)});
    }
    // The ridges are filled to 60 below the bed's level and the sand is laid over them, so no
    // water shows between.
    Ground(stage, bed, light.sand.Mix(deep, 0.2), light.sand);
    Flecks(stage, {0, bed + 30, PictureWidth, PictureHeight}, 80, 7, {0xD9B878, Cream, 0xE8A79C});

    // The first plot takes the layout's landmark and the second a group of rock, weed and tube
    // coral, so the shuffle decides which side each is on. Layout 2 keeps its temple in every
    // round; the other layouts change landmark with `other`.
    const std::vector<double> plots = stage.Shuffled({370, 1040});
    // A wreck or a sunken castle; a great rock under coral or a forest of coral alone; the steps of a temple.
    if (stage.Layout() == 0 && !other)
        Shipwreck(stage, {plots[0], bed + 40}, 0.95);
    else if (stage.Layout() == 0)
        Castle(stage, {plots[0], bed + 50}, 0.62);
    else if (stage.Layout() == 2)
    {
        Pyramid(stage, {plots[0], bed + 50}, 0.8);
        Seaweed(stage, {plots[0] + 150, bed + 50}, 220, 0x35B878);
    }
    else if (!other)
    {
        Rock(stage, {plots[0], bed + 50}, 2.6, 0x7F86C4);
        BranchCoral(stage, {plots[0] - 20, bed - 62}, 1.2, 0xFF9A52);
    }
    else
        for (double x : {-120.0, 0.0, 120.0})
            BranchCoral(stage, {plots[0] + x, bed + 40 - std::abs(x) * 0.2}, 1.9 - std::abs(x) / 300,
                        x == 0 ? Ink(0xFF9A52) : Ink(0xF2607A));
    // From here on the planting is the same in every layout: first the group on the second plot,
    // then coral and a chest in front, and tall weeds at both edges.
    Seaweed(stage, {plots[1] - 130, bed + 30}, 300, 0x35B878);
    Rock(stage, {plots[1], bed + 55}, 1.7, 0x8F7FC4);
    TubeCoral(stage, {plots[1] + 130, bed + 70}, 1.15, 0xB07BF0);
    BranchCoral(stage, {720, bed + 60}, 1.15, 0xFF6F91);
    TreasureChest(stage, {stage.Between(500, 900), 905}, 0.95);
    TubeCoral(stage, {220, 925}, 1.1, 0xFFB03D);
    BranchCoral(stage, {1200, 935}, 1.15, 0xF2607A);
    Seaweed(stage, {45, 965}, 520, 0x1F9E6E);
    Seaweed(stage, {1385, 965}, 440, 0x1F9E6E);
    for (const Spot& spot : stage.Spots({100, 220, 1325, 620}, 6))
        Bubbles(stage, spot.at);

    stage.Perspective(bed, 0.8);
    // Everything above the bed is water here, so the swimmers are placed with Fly, large ones
    // first and shoals after. Both bands end above the bed, by 120 and by 40.
    stage.Fly({100, 110, 1325, bed - 120}, 6,
              stage.ByLayout("🐬150 🦈160 🐢125 🐋160 🧜‍♀️150 🐙120",
                             "🐢125 🐙120 🤿140 🦭130 🐬150",
                             "🦈160 🐋160 🧜‍♂️150 🐳150 🦑120"));
    stage.Fly({40, 80, 1385, bed - 40}, 27,
              stage.ByLayout("🐠82*+ 🐟76*+ 🐡82* 🪼88* 🦑90 🦐62",
                             "🐠82*+ 🐡82* 🪼88*+ 🦐62 🐟76*",
                             "🐟76*+ 🐠82* 🪼88* 🦑90 🐡82* 🦞80"));
    stage.Stand({30, bed + 60, 1395, 942}, 15,
                stage.ByLayout("🦀84 🐚66 🪸100* ⭐58 🦞90 ⚓96 🦪62 🏺80 🤿70* 💎50* 👑62",
                               "🪸100*+ 🐚66 ⭐58 🦀84 🦪62 🐌54 🐙80 🦐56 🐢90",
                               "💎50* 👑62 🗝️58 🏺80 ⚓96 🪙56 🦪62 🔱70 🦀84 🐚66 ⏳60"));
}

void SetUpBeach(Stage& stage)
{
    // The huts, the palm and the cape change sides every other round.
    const bool flip = stage.Flipped();
    // Mirrors a position about the picture's middle, so everything passed through it changes sides
    // together. It does not turn the thing itself round; the palm below needs a negative scale for
    // that.
    const auto side = [flip](double x) { return flip ? PictureWidth - x : x; };
    const double horizon = stage.Between(270, 320), shore = horizon + stage.Between(200, 240);
    const Ink haze = Sky(stage, horizon);
    const double cape = side(stage.Between(950, 1200));
    stage.Mound({{cape - 300, horizon}, {cape - 120, horizon - 46}, {cape + 40, horizon - 58}, {cape + 330, horizon}},
                horizon + 2, Shaded(Ink(0x4FAF7F).Mix(haze, 0.2)));
    // The cape carries a lighthouse in layout 0 and a palm in layout 2, and stays bare otherwise.
    if (stage.Layout() == 0)
        Lighthouse(stage, {cape, horizon - 48}, 0.5);
    else if (stage.Layout() == 2)
        Palm(stage, {cape, horizon - 30}, 0.4);
    // Painted after the cape, whose foot reaches 2 below the horizon, so the water trims it to a
    // straight line.
    Water(stage, {0, horizon, PictureWidth, shore + 50}, 0x259BDC, 0x6FE8DC);
    Sailboat(stage, {stage.Between(480, 760), horizon + 60}, 0.8);

    Points tide = Skyline(stage, shore - 20, 20, 7);
    // One wavy outline is painted four times: thin foam, white foam, wet sand, dry sand. After
    // each pass every point drops by 9 to 20, so a strip of uneven width stays visible from the
    // band before. Only the dry sand has two colours and is filled to the bottom; the others may
    // stop at shore + 90 because it covers them. The order of the list is therefore the order from
    // sea to land.
    for (Fill band : {Fill(White.Alpha(0.3)), Fill(White), Fill(0xE3C58C), Fill(0xFDEBB8, 0xF5CF8A)})
    {
        stage.Mound(tide, band.blends ? PictureHeight : shore + 90, band);
        for (Point& point : tide)
            point.y += stage.Between(9, 20);
    }
    Flecks(stage, {0, shore + 70, PictureWidth, PictureHeight}, 150, 5, {0xE3BA76, Cream, 0xEBC585});

    // The first plot holds the blanket and its parasol, the second the sandcastle, or a rock in
    // the cove. These are shuffled and do not follow the flip.
    const std::vector<double> plots = stage.Shuffled({430, 770});
    if (stage.Layout() == 2)
    {
        // A rocky cove in place of the huts.
        Rock(stage, {side(1180), shore + 150}, 2.6, 0xB8A89C);
        Rock(stage, {side(1330), shore + 185}, 1.8, 0xA8978A);
    }
    else
    {
        BeachHut(stage, {side(1130), shore + 140}, 1.05);
        BeachHut(stage, {side(1290), shore + 165}, 1.15);
    }
    Blanket(stage, {plots[0] + 20, shore + 215}, 250, 84);
    Parasol(stage, {plots[0] - 60, shore + 190}, 1.1);
    if (stage.Layout() != 2)
        Sandcastle(stage, {plots[1] + 40, stage.Between(800, 880)}, 1.05);
    else
        Rock(stage, {plots[1] + 40, stage.Between(820, 880)}, 1.4, 0xB8A89C);
    // The sign turns the palm round when it changes sides, and the size is drawn separately.
    Palm(stage, {side(80), shore + 230}, (flip ? -1 : 1) * stage.Between(1.5, 1.75));
    Fern(stage, {side(1410), 965}, 1.3, 0x35A05A);

    stage.Perspective(horizon, 0.58);
    // Keeps 45 above the shore line, off the foam and the sand.
    stage.Swim({200, horizon + 60, 1385, shore - 45}, 9,
               "🏄‍♀️150 🐬135 🚤145* 🛟84 🐳145 🏊130* 🚣135");
    stage.Stand({40, shore + 100, 1385, 920}, 5,
                stage.ByLayout("🤸‍♀️140 🧘130 🚶‍♂️155 🤾135",
                               "🧍110 🤸‍♀️140 🐕110 🚶‍♀️150",
                               "🧘130 🏃‍♀️150 🤾135"));
    stage.Stand(
        {30, shore + 75, 1395, 942}, 24,
        stage.ByLayout(
            "🦀74 🐚58+ ⭐52 🪣68* 🩴60* 🏐62 🍉66 🥥56 🍹68 👒76 🕶️58 🐢84 🍦62 🧴54*",
            "🪣68*+ 🐚58+ 🦀74 ⭐52 🍦62 🎏76 🪁80* 🛟70 🐢84 🩱62*",
            "🦀74 🐚58+ 🦞76 🐙70 🦪56 🎣84 🥥56 🍍72 🐢84 🤿68* 📻68* 🦩110"));
    stage.Fly({300, 45, 1365, horizon - 50}, 7, "🕊️74+ 🪁96* 🛩️98* 🪂100* 🎈68*");
}

namespace
{

/// Houses along a quay, boats at their berths and the lighthouse on its rock.
void HarbourQuay(Stage& stage, Arrangement side)
{
    // The shift puts the horizon anywhere from 300 to 450, while the dock stays between 740 and
    // 770, so at least 290 of water is left for the boats.
    const double horizon = stage.Between(360, 400) + side.Pick(0, 50, -60), dock = stage.Between(740, 770);
    const Ink haze = Sky(stage, horizon, {Hour::Noon, Hour::Sunset, Hour::Night, Hour::Morning});
    TreeLine(stage, Hills(stage, horizon - 40, 30, Ink(0x6FB88A).Mix(haze, 0.4), 4), Ink(0x4FA377).Mix(haze, 0.3), 14);
    Water(stage, {0, horizon, PictureWidth, dock}, Ink(0x5FC8EB).Mix(haze, 0.25), 0x1F82C9);
    // Both ranges are drawn even when another value is picked, because arguments are evaluated
    // before the call.
    const double quay = side.Pick(stage.Between(640, 780), stage.Between(900, 1000), 420.0);
    // The houses stop 150 short of the quay's end: with quay at 700 they reach 570 and the wall
    // 720, which leaves an open landing place.
    Terrace(stage, -20, quay - 130, horizon + 20, 0.7);
    stage.Box({-10, horizon + 18, quay + 20, horizon + 50}, Shaded(0xB8B2C2), 8);
    stage.Reserve({0, horizon, quay + 20, horizon + 60});
    // The lighthouse's rock can start as far left as 910, where a quay from the 900 to 1000 range
    // would run into it. Variant 1 has a sailboat at that end instead.
    if (side.variant != 1)
    {
        const double light = stage.Between(1080, 1200);
        stage.Blob({{light - 170, horizon + 90},
                    {light - 80, horizon + 30},
                    {light + 90, horizon + 26},
                    {light + 190, horizon + 92},
                    {light, horizon + 104}},
                   {0x7CC663, 0x7F86A8});
        Lighthouse(stage, {light, horizon + 52}, 1.05);
        Rock(stage, {light - 120, horizon + 104}, 1);
        stage.Reserve({light - 170, horizon, light + 190, horizon + 115});
    }
    else
        Sailboat(stage, {1200, horizon + 120}, -0.7);
    Sailboat(stage, {side.mirrored ? 520.0 : 330.0, horizon + 215}, 0.85);
    Sailboat(stage, {side.mirrored ? 1020.0 : 820.0, dock - 95}, -1.15);
    // Follows the water and the moored boats, as its posts and ropes belong in front of them.
    Dock(stage, dock);
    LampPost(stage, {stage.Between(1180, 1260), dock + 60}, 1.2);

    stage.Perspective(horizon, 0.62);
    // Ends 65 above the dock, just clear of the posts, which rise 60.
    stage.Swim({40, horizon + 100, 1385, dock - 65}, 13,
               "🚤140* ⛴️170* 🛥️150* 🐬120 🦆70+ 🛟70 🚣125 🦭96 🦢92");
    stage.Stand({30, dock + 70, 1395, 942}, 27,
                "⚓92 🛢️92* 🐈92 🦞78 🦀70 🎣104 📦78+ 🪣66* 🐟62* 🧳84* 🛟76 🧺76 🚲135*");
    stage.Fly({60, 45, 1365, horizon - 90}, 8,
              stage.IsDark() ? NightFlyers : "🕊️74+ 🛩️96* 🚁94* 🪁88* 🐦56*");
}

/// A bay below the lighthouse's headland, with a sandy cove in front.
void HarbourBay(Stage& stage, Arrangement side)
{
    const double horizon = stage.Between(300, 340) + side.Pick(0, 60, -50), shore = stage.Between(700, 740);
    const Ink haze = Sky(stage, horizon, {Hour::Sunset, Hour::Morning, Hour::Noon, Hour::Night});
    // The water runs 40 past the shore line, so the wavy edge of the sand laid over it later
    // leaves no gap.
    Water(stage, {0, horizon, PictureWidth, shore + 40}, Ink(0x6FD3EE).Mix(haze, 0.2), 0x1F8FC9);
    // The headland spans from 330 left of this to 360 right of it. The picks for the boat and the
    // pool further down are listed in the same order as these and have to be changed with them.
    const double cape = side.Pick(1130.0, 712.0, 330.0);
    stage.Blob({{cape - 330, shore - 40},
                {cape - 160, horizon + 120},
                {cape + 20, horizon + 90},
                {cape + 330, horizon + 180},
                {cape + 360, shore - 20}},
               {0x7CC663, 0x6F8F7A});
    // The foot is 40 below the headland's crest, so the tower stands in the grass and not on its
    // outline.
    Lighthouse(stage, {cape, horizon + 130}, 1.15);
    Rock(stage, {cape - 260, shore - 40}, 1.6, 0x8F96B8);
    Rock(stage, {cape + 250, shore - 20}, -1.3, 0x8F96B8);
    stage.Reserve({cape - 340, horizon, cape + 360, shore});
    // Clear of the headland in each arrangement: a cape at 1130 starts at 800 with the boat at
    // 420, one at 712 starts at 382 with the boat at 250, and one at 330 ends at 690 with the boat
    // at 1000.
    Sailboat(stage, {side.Pick(420.0, 250.0, 1000.0), horizon + 140}, 0.8);
    Points tide = Skyline(stage, shore, 18, 5);
    stage.Mound(tide, PictureHeight, {0xFDEBB8, 0xF5CF8A});
    Flecks(stage, {0, shore + 40, PictureWidth, PictureHeight}, 100, 5, {0xE3BA76, Cream});
    stage.Oval({side.Pick(230.0, 1200.0, 800.0), 900}, 150, 40, 0x7FC8E8);
    // Position and sign change together, so the palm is turned round when it stands at the other
    // edge.
    Palm(stage, {side.mirrored ? 80.0 : 1360.0, 940}, side.mirrored ? 1.4 : -1.4);

    stage.Perspective(horizon, 0.58);
    stage.Swim({40, horizon + 60, 1385, shore - 40}, 10, "⛵130* 🚣125 🐬120 🦭96 🛶120 🐳140 🦢92");
    stage.Stand({30, shore + 60, 1395, 942}, 28,
                "🦀70 🐚58+ ⭐52 🪣66* 🎣104 🦞78 🧺76 🪁80* 🛟70 🐢84 🐙70 🦪56 ⚓92");
    stage.Fly({60, 45, 1365, horizon - 60}, 8, stage.IsDark() ? NightFlyers : "🕊️74+ 🐦56* 🪁88* 🦅88");
}

/// The fish market on a pier, its stalls full of the morning's catch.
void HarbourMarket(Stage& stage, Arrangement side)
{
    const double horizon = stage.Between(330, 370), deck = stage.Between(600, 640);
    const Ink haze = Sky(stage, horizon, {Hour::Morning, Hour::Noon, Hour::Sunset});
    CitySkyline(stage, horizon, 110, Ink(0x9AA8C8).Mix(haze, 0.4));
    // Water fills the picture to the bottom, and the pier and its planks then cover it from the
    // deck down.
    Water(stage, {0, horizon, PictureWidth, PictureHeight}, Ink(0x5FC8EB).Mix(haze, 0.25), 0x1F6FB0);
    Sailboat(stage, {side.mirrored ? 1100.0 : stage.Between(300, 500), horizon + 110}, 0.7);
    Pier(stage, -10, PictureWidth + 10, deck);
    stage.Box({0, deck + 10, PictureWidth, PictureHeight}, {0xC98F5A, 0xA8703F});
    for (double y = deck + 40; y < PictureHeight; y += 34)
        stage.Line({{0, y}, {PictureWidth, y}}, 2, DarkWood.Alpha(0.4));
    // Three, two or one stalls. The sizes in the loop are picked in the same order, 240, 300 and
    // 420, so fewer stalls are larger and still fill the pier.
    const std::vector<double> stalls =
        side.Pick(std::vector{260.0, 730.0, 1200.0}, std::vector{420.0, 1030.0}, std::vector{712.0});
    const std::vector<std::string_view> catches = {"🐟66* 🦐56 🦀66 🦑70 🧊56",
                                                   "🦞74 🐙70 🦪52 🐟66* 🍋52",
                                                   "🐠60* 🐡62 🦀66 🦐56 🧂50"};
    // Stalls take their catch by position. There are three lists for at most three stalls; a
    // fourth would index past the end, which operator[] does not check.
    for (size_t i = 0; i < stalls.size(); ++i)
        Stall(stage, {stalls[i], deck + 40}, side.Pick(240, 300, 420), catches[i]);
    LampPost(stage, {side.mirrored ? 720.0 : 1400.0, deck + 60}, 1.1);

    stage.Perspective(deck, 0.7);
    stage.Stand(
        {30, deck + 110, 1395, 942}, 30,
        "🐈92 🧺76 🪣66* 🐟62*+ 🦀70 🦞78 🐙70 🧊56 📦78 🛢️92* 🎣104 🧑‍🍳140 ⚖️70 🦑70");
    stage.Fly({60, 45, 1365, horizon - 60}, 10, stage.IsDark() ? NightFlyers : "🕊️74+ 🐦56*+ 🦅88 🪁88*");
}

} // namespace

void SetUpHarbour(Stage& stage)
{
    // Read once and handed down, so all parts of the chosen scene agree on variant and mirroring.
    const Arrangement side = ArrangementOf(stage);
    switch (stage.Layout())
    {
    case 0:
        return HarbourQuay(stage, side);
    case 1:
        return HarbourBay(stage, side);
    // Any layout other than 0 and 1 ends up at the fish market.
    default:
        return HarbourMarket(stage, side);
    }
}

} // namespace pelmora::sample
