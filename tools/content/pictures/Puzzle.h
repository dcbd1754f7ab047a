#pragma once

#include "pictures/Picture.h"
#include "pictures/Visibility.h"

#include <array>
#include <set>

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
    /// The prop's emoji, or the detail of the backdrop.
    std::string object;
    Visibility seen;
    /// How far down the picture's order of turns the change was taken from: 0 for its own turn.
    int rank = 0;
};

/// A place's pictures deal its changes out like cards: a change of an object belongs to one of so many turns, and
/// a picture takes the changes of its own turn while they serve. The same change thus returns to a place only after
/// so many pictures. The count shares no factor with the layouts', so that each layout's pictures go through every
/// turn, and a change that only one layout's cast can make comes back only after `ChangeTurns` of its pictures.
/// Where its own turn runs short, a picture takes from the others what none of its neighbours makes.
constexpr int ChangeTurns = 8;
int TurnOfChange(Place place, std::string_view object, Change change);
/// The turns that a picture of the given visit takes its changes from, in order: its own first, then the one whose
/// own pictures are farthest away from it, then those halfway between, and so on.
std::array<int, ChangeTurns> TurnsInOrder(int visit);

/// A change that a picture could have made but did not need.
struct Spare
{
    std::string object;
    Change change = Change::Missing;
    /// Where its marker would go.
    Point centre;
    /// The smallest marker that the picture draws.
    static constexpr double LeastRadius = 60;
};

/// Two pictures that are the same but for their differences.
struct Puzzle
{
    Raster first, second;
    std::vector<Difference> differences;
    /// Changes of the kinds made that were not tried and might have served, for judging how the changes were chosen.
    std::vector<Spare> spares;
};

/// Changes by the object they alter.
using ChangesMade = std::set<std::pair<std::string, Change>>;
/// The changes that the recipe's picture makes, worked out once for each key.
const ChangesMade& ChangesMadeBy(const Recipe& recipe);

/// Draws the recipe's picture and a changed twin. Every change is tried on the real pixels and kept only if it is fair:
/// plain to see once found, small enough for a marker, clear of the other markers and in view on a phone.
Puzzle DrawPuzzle(const Recipe& recipe);

} // namespace pelmora::sample
