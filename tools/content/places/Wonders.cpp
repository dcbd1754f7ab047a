#include "places/Place.h"

#include "scenery/Buildings.h"
#include "scenery/Land.h"
#include "scenery/Ornaments.h"
#include "scenery/Outings.h"
#include "scenery/Plants.h"
#include "scenery/Sky.h"

namespace pelmora::sample
{

void SetUpCastle(Stage& stage)
{
    const double horizon = stage.Between(420, 450), gate = stage.Between(560, 860);
    const Ink haze = Sky(stage, horizon, {Hour::Morning, Hour::Noon, Hour::Sunset, Hour::Night});
    if (!stage.IsDark())
        Rainbow(stage, {PictureWidth - gate, horizon + 110}, 440);
    Mountains(stage, horizon + 10, 190, 0xA59BE0, haze, true);
    PineLine(stage, Hills(stage, horizon + 20, 26, 0x6FBF8A), 0x4AA584, 36);
    stage.Mound({{gate - 560, horizon + 150},
                 {gate - 260, horizon + 62},
                 {gate + 260, horizon + 62},
                 {gate + 560, horizon + 150}},
                horizon + 200, Shaded(0x8CD061));
    Meadow(stage, horizon + 120, 0x6CC657);
    Footpath(stage, {gate, horizon + 78}, gate + stage.Between(-200, 200), 300, 0xF2DDC4);
    Castle(stage, {gate, horizon + 82}, 1.02);
    Daisies(stage, {0, horizon + 180, gate - 220, 945}, 6);
    Daisies(stage, {gate + 220, horizon + 180, PictureWidth, 945}, 6);

    Tree(stage, {120, horizon + 190}, 1.35, stage.OneOf({0x4CB050, 0xF7A1C0}), true);
    Tree(stage, {1320, horizon + 170}, -1.2, stage.OneOf({0x3FA55A, 0xB79BE8}));
    Bush(stage, {gate - 250, horizon + 130}, 0.85, 0x3A9E50);
    Bush(stage, {gate + 250, horizon + 130}, 0.85, 0x3A9E50);
    TreasureChest(stage, {gate > 710 ? 300.0 : 1120.0, stage.Between(760, 860)}, 0.9);
    Flowers(stage, {gate > 710 ? 1180.0 : 250.0, 905}, 1.15);
    CornerLeaves(stage, 0x2F8F62);
    Fireflies(stage, {0, horizon, PictureWidth, 900}, 20);

    stage.Perspective(horizon + 100, 0.68);
    stage.Stand({60, horizon + 190, 1365, 920}, 9,
                stage.ByLayout("🐎160 🐉160 🤺145 🦚130 🦌150 💃145 🏇155 🦢110",
                               "🤴150 👸150 🦄150 🐎160 🦚130", "🐉160 🧙150 🤺145 🏇155 🦌150"));
    stage.Stand(
        {30, horizon + 160, 1395, 942}, 25,
        stage.ByLayout(
            "👑64 🛡️76* 🗡️74 🌹68+ 🐇74 🍄58* 🔮66* 👠56* 🏹76 💎50* 📜62 🗝️58 🎺70 🐁56",
            "👑64 👠56* 🌹68+ 🎂80 🍰60 🫖62* 🎁66* 💍54 🐸60 🦢90 🐇74",
            "🛡️76*+ 🗡️74 🏹76 🔮66* 📜62 🪄66 🐉90 💎50* 🍄58* 🐁56 🦉70 🗝️58"));
    stage.Fly({60, 50, 1365, horizon - 30}, 9, "🧚‍♀️100 🕊️74 🦋56* 🐉125 ✨56 🐦58*");
}

void SetUpFairyGlade(Stage& stage)
{
    const double floor = stage.Between(500, 540);
    const Ink gloom = stage.OneOf({0x3A2F8C, 0x1C4F7F, 0x5A2F85}), mist = gloom.Mix(0x7FF0DC, 0.6);
    stage.Box({0, 0, PictureWidth, floor + 60}, {gloom, mist});
    Starfield(stage, {0, 60, PictureWidth, floor - 100}, 60);
    for (double nearness : {0.3, 0.55})
        for (const Spot& spot : stage.Spots({0, 0, PictureWidth, 0}, 8))
            stage.Line({spot.at, {spot.at.x + spot.pick % 50 - 25, floor + 30}}, 56 * nearness * spot.scale,
                       gloom.Darker(0.1).Alpha(nearness));
    TreeLine(stage, Hills(stage, floor - 25, 16, mist.Darker(0.25)), mist.Darker(0.3), 28);
    stage.SetLight(0xD9DEFF);
    stage.SetDark(true);
    Meadow(stage, floor, 0x45B88A);

    const std::vector<double> plots = stage.Shuffled({400, 1010});
    Footpath(stage, {plots[0] - 25, floor + 95}, 712, 240, 0xE3D5E8);
    Trunk(stage, {90, floor + 130}, 120, 0x6B4A6E);
    Trunk(stage, {1340, floor + 110}, 106, 0x6B4A6E);
    Canopy(stage, 110, {0x2F7FA0, 0x4A5FB5, 0x2A9494});
    StringLights(stage, {120, 170}, {1320, 150}, 80);
    ToadstoolHouse(stage, {715, floor + 25}, 0.62);
    ToadstoolHouse(stage, {plots[1], floor + 70}, -0.95);
    ToadstoolHouse(stage, {plots[0], floor + 100}, 1.3);
    const Area pond =
        Pond(stage, {plots[1] + 30, 780}, 190, 62, 0x7FA8B8, {Ink(0x35B8E0).Glowing(), Ink(0xA9F7F0).Glowing()});
    LilyPad(stage, {pond.left + 20, pond.bottom - 16}, 1);
    Crystals(stage, {plots[0] - 130, stage.Between(800, 900)}, 1.1);
    Flowers(stage, {plots[1] - 170, 930}, 1.15);
    CornerLeaves(stage, 0x237F85);

    Fireflies(stage, {0, 200, PictureWidth, 920}, 44);

    stage.Perspective(floor, 0.72);
    stage.Swim(pond, 2, "🦢96 🪷68");
    stage.Reserve(pond.Grown(48));
    stage.Stand(
        {40, floor + 110, 1385, 942}, 31,
        stage.ByLayout(
            "🍄72*+ 🦔84 🐇92 🐌70 🐿️88 🦉86 🐞52 🔮68* 🪻82* 🌷72* 🦌150 🫖68* 🐛62",
            "🍄72*+ 🕯️66 📖70 🧪60* 🔮68* 🐁64 🦉86 🐸66 🪄70 🐌70 🫖68* 🦄130",
            "🌷72*+ 🪻82* 🌸56+ 🐞52 🐝50 🦋60* 🐇92 🦔84 🐛62 🍯64 🦌150 🍄72*"));
    stage.Fly({150, 130, 1290, floor - 20}, 12, "🧚‍♀️108 🧚104 🦋62* ✨58 🌟54 🪄72 🐝50");
}

void SetUpSpace(Stage& stage)
{
    const double surface = stage.Between(590, 640);
    stage.Box({0, 0, PictureWidth, surface + 60}, {0x12103F, stage.OneOf({0x54308F, 0x1F4A96, 0x7A2F7F})});
    for (const Spot& spot : stage.Spots({100, 120, 1325, 440}, 3))
    {
        const auto slanted = stage.Turned(spot.at, -20);
        stage.Glow(spot.at, 300 * spot.scale, Ink(spot.pick % 2 ? 0xF25FC4 : 0x3FC4F2).Alpha(0.36), 0.42);
    }
    Starfield(stage, {0, 0, PictureWidth, surface}, 220);
    const std::vector<double> plots = stage.Shuffled({310, 712, 1110});
    const Ink giant = stage.OneOf({0xF5A05C, 0xF27FA8, 0x6FD0E8});
    Planet(stage, {plots[1], stage.Between(170, 260)}, 98, giant, true);
    Planet(stage, {plots[2] + 90, stage.Between(90, 330)}, 50, 0x6FDC9C, false);
    Planet(stage, {plots[0] - 110, 100}, 34, 0xF2685F, false);

    const Ink dust = stage.OneOf({0xB5AEDC, 0xE8946E, 0x8FB8D6});
    Mountains(stage, surface, 110, dust.Darker(0.35), dust.Darker(0.2), false);
    Ground(stage, surface, dust.Lighter(0.25), dust.Darker(0.16));
    Flecks(stage, {0, surface + 30, PictureWidth, PictureHeight}, 70, 9, {dust.Darker(0.25), dust.Lighter(0.4)});
    for (const Spot& spot : stage.Spots({40, 905, 1385, 930}, 3))
        Crater(stage, spot.at, 56 * spot.scale, dust);
    SpaceDome(stage, {plots[2], surface + 70}, 1.05);
    Rocket(stage, {plots[0], surface + 95}, 1.05);
    Crystals(stage, {plots[1], surface + 90}, 0.95);
    Astronaut(stage, {(plots[0] + 712) / 2 - 110, stage.Between(800, 860)}, 1.05);
    for (const Spot& spot : stage.Spots({880, surface + 170, 1280, 880}, 2))
        Alien(stage, spot.at, spot.scale);
    Crystals(stage, {40, 950}, 1.7);
    Rock(stage, {1370, 950}, 1.7, dust.Darker(0.25));

    stage.Perspective(surface, 0.75);
    stage.Stand(
        {30, surface + 70, 1395, 940}, 24,
        stage.ByLayout(
            "📡110 🔭104* 🚩84* 🪨72 💎54* 🔋58* 🧰72* 🛻135* 🌱58 🔩48 🪫56 🧲58* 🔧56 🧪60* 🛸120*",
            "👽90+ 🛸120* 👾80* 🤖100 🪐80 💎54* 🪨72 🔮66* 🧪60* 🌵70 🍄60*",
            "🧑‍🚀140 🚩84* 📡110 🛰️100 🔋58* 🧰72* 🔧56 🪨72 🌱58 🥫56 🍱60 🔭104*"));
    stage.Fly({50, 50, 1375, surface - 90}, 23,
              "🚀110* 🛸108* 🛰️100 ☄️92 ⭐48+ 🌟58 🌙70 🪐92 💫60 🪨54");
}

} // namespace pelmora::sample
