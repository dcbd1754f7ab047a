#pragma once

#include "pictures/Stage.h"

namespace pelmora::sample
{

// Works of the countryside: railways, gardens, orchards and snowy slopes. Those that stand have their foot on `at`;
// a negative scale mirrors them.

/// Stone arches across the whole picture, carrying a track at `rail` over a valley whose floor is at `floor`.
void Viaduct(Stage& stage, double rail, double floor, Ink stone);
/// A ballasted track across the whole picture, with its rail at `rail`.
void Track(Stage& stage, double rail);
/// A platform along the track, with a canopy on posts from `left` to `right`.
void Platform(Stage& stage, double left, double right, double rail);
/// A barrier with a striped arm and a crossing sign.
void CrossingGate(Stage& stage, Point at, double scale);
/// Stepped bands of round bushes climbing from `bottom` to `top`, highest on the left or the right.
void Terraces(Stage& stage, double top, double bottom, bool highOnLeft, Ink leaves);
void StoneLantern(Stage& stage, Point at, double scale);
void Gate(Stage& stage, Point at, double scale, Ink paint);
/// A slope from high on one side down to `foot` on the other. Answers its crest.
Points Slope(Stage& stage, double high, double foot, bool highOnLeft, Fill snow);
/// A winding stream from `far` to the lower edge. Answers the course of its middle.
Points Stream(Stage& stage, Point far, double nearX, double width);
/// A flat plank bridge with hand rails.
void Footbridge(Stage& stage, Point at, double scale);
void Ladder(Stage& stage, Point at, double scale);
/// A crate heaped with fruit.
void Crate(Stage& stage, Point at, double scale, Ink fruit);
/// A pine hung with baubles and a star.
void FestiveTree(Stage& stage, Point at, double scale);

} // namespace pelmora::sample
