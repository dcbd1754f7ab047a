#pragma once

#include "places/Place.h"

#include <string>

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
};

} // namespace pelmora::sample
