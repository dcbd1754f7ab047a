#pragma once

#include "places/Place.h"

#include <functional>
#include <string>
#include <vector>

namespace pelmora::sample
{

enum class Difficulty
{
    /// Five plain differences, well clear of the edges, for a hand to point at.
    Tutorial,
    Easy,
    Normal,
    /// Ten differences.
    Hard,
};

/// All that a picture depends on.
struct Recipe
{
    std::string seed;
    Place place = Place::Farm;
    Difficulty difficulty = Difficulty::Normal;
    /// How many pictures of the same place come before it in the catalogue. The place's pictures take their layouts,
    /// hours and changes in turn by it, so that those a player meets one after another look different.
    int visit = 0;
    /// The pictures of the same place that a player meets shortly before or after it in the same list, if the list
    /// is a long one, each with neighbours of its own. Where a picture's own turn of changes runs short, it keeps
    /// clear of what they make.
    std::function<std::vector<Recipe>()> neighbours;
};

} // namespace pelmora::sample
