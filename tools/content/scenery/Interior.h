#pragma once

#include "pictures/Stage.h"

namespace pelmora::sample
{

/// Papers the wall down to `floor` in stripes, dots or diamonds.
void Wallpaper(Stage& stage, double floor, Ink ink);
void Tiles(Stage& stage, Area area, double width, double height, Ink ink, Ink grout);
void Floorboards(Stage& stage, double top, Ink wood);
void CheckedFloor(Stage& stage, double top, Ink light, Ink dark);
void Rug(Stage& stage, Point centre, double radiusX, double radiusY);

/// A curtained window with a view, and with things on its sill.
void RoomWindow(Stage& stage, Area area, std::string_view onSill);
void Shelf(Stage& stage, double left, double right, double y, std::string_view things);
/// Open shelves, each partly filled with books and partly with things.
void Bookcase(Stage& stage, Area area, int shelves, Ink wood, std::string_view things);
void Jars(Stage& stage, Point at, int count);
void PendantLamp(Stage& stage, double x, double y);
void Clock(Stage& stage, Point centre, double radius);
void Painting(Stage& stage, Area area);

/// Cupboards under a worktop whose surface is the top of `area`.
void Cupboards(Stage& stage, Area area, Ink paint);
void Stove(Stage& stage, Area area);
/// A laid table; things stand on `top`.
void Table(Stage& stage, Area top, double floor);
void Sofa(Stage& stage, Point at, double scale);
void Bed(Stage& stage, Point at);
void Fireplace(Stage& stage, Point at);
/// A fir in a tub, hung with baubles, that stands with the middle of its tub on `at`.
void ChristmasTree(Stage& stage, Point at, double scale);
void PottedPlant(Stage& stage, Point at, double scale);
void ToyBlocks(Stage& stage, Point at);
void Fridge(Stage& stage, Area area);
/// Pans and ladles on a rail.
void PanRail(Stage& stage, double left, double right, double y);

} // namespace pelmora::sample
