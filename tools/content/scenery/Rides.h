#pragma once

#include "pictures/Stage.h"

namespace pelmora::sample
{

// Fairground rides. Each stands with the middle of its foot on `at`; a negative scale mirrors it.

/// A roundabout under a striped canopy; its horses are props, standing on its deck.
void Carousel(Stage& stage, Point at, double scale);
/// Where a carousel's horses stand, from left to right, in the picture.
Area CarouselDeck(Point at, double scale);
/// A tower with a slide wound round it.
void HelterSkelter(Stage& stage, Point at, double scale);
/// A pier of planks out over water, with a rail of lamps.
void Boardwalk(Stage& stage, double top, double bottom);

} // namespace pelmora::sample
