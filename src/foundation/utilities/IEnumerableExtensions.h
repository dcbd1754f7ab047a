#pragma once

#include "engine/core/Random.h"

#include <ranges>
#include <stdexcept>
#include <vector>

/// Random picks from any collection. They draw from the game's one generator, so that a seed repeats a run.
namespace pelmora::IEnumerableExtensions
{

/// From `min` up to but not including `max`.
inline int IntRandom(int min, int max)
{
    return Random::Shared().Range(min, max);
}

/// Throws for an empty collection.
template <class Items>
std::ranges::range_value_t<Items> GetRandom(const Items& items)
{
    if (std::empty(items))
        throw std::out_of_range("picked from an empty collection");
    return Random::Shared().Pick(items);
}

template <class Items>
std::vector<std::ranges::range_value_t<Items>> GetShuffled(const Items& items)
{
    std::vector<std::ranges::range_value_t<Items>> shuffled(std::begin(items), std::end(items));
    Random::Shared().Shuffle(shuffled);
    return shuffled;
}

} // namespace pelmora::IEnumerableExtensions
