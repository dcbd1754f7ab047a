#pragma once

#include "pictures/Picture.h"

namespace pelmora::sample
{

enum class Change
{
    Missing,
    Swapped,
    Recoloured,
    Mirrored,
    Resized,
    Backdrop,
};

/// A circle, in pixels, that holds all of one change.
struct Difference
{
    Point centre;
    double radius = 0;
    Change change = Change::Missing;
};

/// Two pictures that are the same but for their differences.
struct Puzzle
{
    Raster first, second;
    std::vector<Difference> differences;
};

/// Draws the recipe's picture and a changed twin. Every change is tried on the real pixels and kept only if it is fair:
/// plain to see once found, small enough for a marker, clear of the other markers and in view on a phone.
Puzzle DrawPuzzle(const Recipe& recipe);

} // namespace pelmora::sample
