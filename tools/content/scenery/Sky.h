#pragma once

#include "pictures/Stage.h"

namespace pelmora::sample
{

/// A cast for the sky after dark.
constexpr const char* NightFlyers = "🦇74 🌟56 ⭐46 ☄️80 ✨56 🎈70* 🛩️88* 🛸84*";

enum class Hour
{
    Morning,
    Noon,
    Sunset,
    Night,
};

/// Paints the sky at one of the given hours and sets the light by it. Answers the haze that far things fade into.
/// A layout's pictures go through the list in turn; with three different hours, its next two rounds, which may fall
/// in the same month of dailies, come at other hours.
Ink Sky(Stage& stage, double horizon,
        std::initializer_list<Hour> hours = {Hour::Morning, Hour::Noon, Hour::Noon, Hour::Sunset});

void Cloud(Stage& stage, Point at, double scale, Fill fill = {White, 0xD9ECFB});
void Starfield(Stage& stage, Area area, int count);
void Rainbow(Stage& stage, Point centre, double radius);
void Aurora(Stage& stage);
void Snowfall(Stage& stage, Area area, int count);
/// Shows only after dark.
void Fireflies(Stage& stage, Area area, int count);
void SunRays(Stage& stage, double bottom, double strength);
void Planet(Stage& stage, Point centre, double radius, Ink ink, bool ringed);
void HotAirBalloon(Stage& stage, Point centre, double scale);

} // namespace pelmora::sample
