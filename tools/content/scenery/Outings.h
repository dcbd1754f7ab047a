#pragma once

#include "pictures/Stage.h"

namespace pelmora::sample
{

// Tents, rides and vessels. Each stands with the middle of its foot on `at`; a negative scale mirrors it.

void Tent(Stage& stage, Point at, double scale);
void Campfire(Stage& stage, Point at, double scale);
void Camper(Stage& stage, Point at, double scale);
void BigTop(Stage& stage, Point at, double scale);
void FerrisWheel(Stage& stage, Point at, double scale);
/// A market stall with two tiers of goods.
void Stall(Stage& stage, Point at, double width, std::string_view goods);
void Sailboat(Stage& stage, Point at, double scale);
void Shipwreck(Stage& stage, Point at, double scale);
void TreasureChest(Stage& stage, Point at, double scale);
void Rocket(Stage& stage, Point at, double scale);
void SpaceDome(Stage& stage, Point at, double scale);
void SteamTrain(Stage& stage, double left, double rail, std::initializer_list<std::string_view> loads);
void Astronaut(Stage& stage, Point at, double scale);
void Alien(Stage& stage, Point at, double scale);

} // namespace pelmora::sample
