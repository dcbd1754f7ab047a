#pragma once

#include "foundation/utilities/IEnumerableExtensions.h"

namespace pelmora::Tools::Extensions::IEnumerableExtensions
{

using pelmora::IEnumerableExtensions::GetShuffled;

/// From `min` up to but not including `max`.
inline int Random(int min, int max)
{
    return pelmora::IEnumerableExtensions::IntRandom(min, max);
}

/// An empty value for an empty collection.
template <class Items>
std::ranges::range_value_t<Items> GetRandom(const Items& items)
{
    if (std::empty(items))
        return {};
    return pelmora::IEnumerableExtensions::GetRandom(items);
}

template <class Target, class Source>
void AddRange(Target& target, const Source& source)
{
    for (const auto& item : source)
        target.insert(target.end(), item);
}

} // namespace pelmora::Tools::Extensions::IEnumerableExtensions

namespace pelmora::Tools::ListExtensions
{
using pelmora::IEnumerableExtensions::GetRandom;
}
