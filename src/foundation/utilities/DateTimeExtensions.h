#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <string>

namespace pelmora::DateTimeExtensions
{

/// Milliseconds since 1970 on the date's own clock: a local date is not converted to UTC first.
std::int64_t Timestamp(DateTime date);
/// The same in whole seconds.
std::int64_t TotalSeconds(DateTime date);
/// A UTC date.
DateTime UnixTimeStampToDateTime(std::int64_t milliseconds);
/// The inverse of `TotalSeconds`, as a UTC date.
DateTime TotalSecondsAbort(std::int64_t seconds);

bool IsToday(DateTime date);

/// The Monday of its week, at the same time of day.
DateTime FirstDayOfWeek(DateTime date);
/// The Monday after that.
DateTime LastDayOfWeek(DateTime date);
/// The day of the month in English: "1st", "12th".
std::string ToOrdinalNumber(DateTime date);

} // namespace pelmora::DateTimeExtensions
