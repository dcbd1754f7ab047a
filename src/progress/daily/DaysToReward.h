#pragma once

#include "engine/core/DateTime.h"

#include <array>

namespace pelmora
{

/// How many completed days earn each of a month's three trophies. The last is for the whole month.
inline std::array<int, 3> DaysToReward(int year, int month)
{
    return {3, 10, DateTime::DaysInMonth(year, month)};
}

} // namespace pelmora
