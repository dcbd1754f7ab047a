#pragma once

#include "pictures/Stage.h"

namespace pelmora::sample
{

// Each building stands with the middle of its foot on `at`; a negative scale mirrors it.

/// A window seen from outside; it is lit after dark.
void Window(Stage& stage, Area area, Ink frame = White);
void Cottage(Stage& stage, Point at, double scale, bool snowy = false);
void Barn(Stage& stage, Point at, double scale);
void Windmill(Stage& stage, Point at, double scale);
void Lighthouse(Stage& stage, Point at, double scale);
void Castle(Stage& stage, Point at, double scale);
void Pagoda(Stage& stage, Point at, double scale);
void Pyramid(Stage& stage, Point at, double scale);
void Igloo(Stage& stage, Point at, double scale);
void ToadstoolHouse(Stage& stage, Point at, double scale);
void BeachHut(Stage& stage, Point at, double scale);
/// Tall narrow houses side by side, with shops below, from `left` to `right`.
void Terrace(Stage& stage, double left, double right, double base, double scale);
/// The towers of a far city.
void CitySkyline(Stage& stage, double base, double height, Ink ink);

} // namespace pelmora::sample
