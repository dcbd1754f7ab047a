#pragma once

#include "pictures/Stage.h"

namespace pelmora::sample
{

/// A wavy line across the whole picture, around the height `y`.
Points Skyline(Stage& stage, double y, double swing, int waves = 5);
double HeightAt(const Points& skyline, double x);

void Mountains(Stage& stage, double base, double height, Ink ink, Ink haze, bool snowy);
/// Answers the crest, for standing things on.
Points Hills(Stage& stage, double y, double swing, Ink ink, int waves = 5);
/// Rolling land in strips of different crops.
void Fields(Stage& stage, double y, Ink grass);
/// The ground from `y` to the lower edge, dappled with light and shade.
void Ground(Stage& stage, double y, Ink far, Ink near);
/// Ground with tufts of grass.
void Meadow(Stage& stage, double y, Ink grass);
/// Small flecks of the given inks: pebbles, petals, fallen leaves.
void Flecks(Stage& stage, Area area, int count, double size, std::initializer_list<Ink> inks);
/// A winding band that widens from `far` to the lower edge at `nearX`. Answers the course of its middle.
Points Trail(Stage& stage, Point far, double nearX, double width, Fill fill, Ink verge);
void Footpath(Stage& stage, Point far, double nearX, double width, Ink ink = 0xEED9A4);
void Water(Stage& stage, Area area, Ink far = 0x6FD3EE, Ink near = 0x2A9BD8);
void Ripples(Stage& stage, Area area, int count);
/// Answers the part on which things can swim, and keeps those that stand out of it.
Area Pond(Stage& stage, Point centre, double radiusX, double radiusY, Ink bank = 0xD9C48C,
          Fill water = {0x4DB6E6, 0x7FDCF0});
void Rock(Stage& stage, Point at, double scale, Ink ink = 0x9AA0B8);
void Waterfall(Stage& stage, double x, double top, double bottom, Ink rock);
void Volcano(Stage& stage, Point at, double scale);
void Crater(Stage& stage, Point centre, double radius, Ink ground);
void Crystals(Stage& stage, Point at, double scale);
void Iceberg(Stage& stage, Point at, double scale);
void Floe(Stage& stage, Point centre, double radiusX, double radiusY);

} // namespace pelmora::sample
