#pragma once

#include "pictures/Stage.h"

namespace pelmora::sample
{

// Each plant stands with its foot on `at`; a negative scale mirrors it.

/// A mass of leaves, shaded below and sunlit above.
void Foliage(Stage& stage, Point centre, double radiusX, double radiusY, Ink leaves);
void Tree(Stage& stage, Point at, double scale, Ink leaves, bool fruit = false);
void Pine(Stage& stage, Point at, double scale, Ink needles = 0x2F9468, bool snowy = false);
void Palm(Stage& stage, Point at, double scale);
void Acacia(Stage& stage, Point at, double scale);
void Cactus(Stage& stage, Point at, double scale);
/// Far woods along a skyline.
void TreeLine(Stage& stage, const Points& skyline, Ink ink, int count);
void PineLine(Stage& stage, const Points& skyline, Ink ink, int count);
/// A trunk that rises out of the top of the picture.
void Trunk(Stage& stage, Point at, double width, Ink bark);
/// Leaves all along the top edge.
void Canopy(Stage& stage, double depth, std::initializer_list<Ink> leaves);
void Vine(Stage& stage, double x, double length);

void Bush(Stage& stage, Point at, double scale, Ink leaves, bool flowering = true);
void Fern(Stage& stage, Point at, double scale, Ink ink);
void Reeds(Stage& stage, Point at, double scale);
void Flowers(Stage& stage, Point at, double scale);
/// Tiny flowers in drifts.
void Daisies(Stage& stage, Area area, int drifts);
void LilyPad(Stage& stage, Point at, double scale);
/// Dark leaves in the two lower corners, which frame the view.
void CornerLeaves(Stage& stage, Ink ink);

void Seaweed(Stage& stage, Point at, double height, Ink ink);
void BranchCoral(Stage& stage, Point at, double scale, Ink ink);
void TubeCoral(Stage& stage, Point at, double scale, Ink ink);
void Bubbles(Stage& stage, Point from);

} // namespace pelmora::sample
