#pragma once

#include "pictures/Stage.h"

namespace pelmora::sample
{

// Things that hang, flutter or stand about outdoors. Those that stand have their foot on `at`.

void Awning(Stage& stage, Area area, Ink ink);
void Bunting(Stage& stage, Point from, Point to, double sag);
void StringLights(Stage& stage, Point from, Point to, double sag);
void Pennant(Stage& stage, Point at, double scale);
void Lantern(Stage& stage, Point hook, double scale, Ink ink);
void Balloons(Stage& stage, Point at, double scale);

void Fence(Stage& stage, double left, double right, double y, double scale, Ink ink);
void Bench(Stage& stage, Point at, double scale);
void LampPost(Stage& stage, Point at, double scale);
void Parasol(Stage& stage, Point at, double scale);
/// A checked cloth on the ground.
void Blanket(Stage& stage, Point centre, double width, double depth);
void Bridge(Stage& stage, Point at, double scale, Ink ink);
void Fountain(Stage& stage, Point at, double scale);
void HayBale(Stage& stage, Point at, double scale);
void Snowman(Stage& stage, Point at, double scale);
void Sandcastle(Stage& stage, Point at, double scale);
void Paving(Stage& stage, double top, double bottom, Ink stone);

} // namespace pelmora::sample
