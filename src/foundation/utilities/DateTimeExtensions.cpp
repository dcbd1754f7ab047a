/*
 * Converts dates to and from counts since 1970, and works out weeks that start on Monday.
 */
#include "foundation/utilities/DateTimeExtensions.h"

namespace pelmora::DateTimeExtensions
{

namespace
{
constexpr int DaysInWeek = 7;
}

std::int64_t Timestamp(DateTime date)
{
    // The division truncates toward zero, so a date before 1970 is rounded towards the epoch, not
    // down.
    return (date - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond;
}

std::int64_t TotalSeconds(DateTime date)
{
    return (date - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
}

DateTime UnixTimeStampToDateTime(std::int64_t milliseconds)
{
    return DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

DateTime TotalSecondsAbort(std::int64_t seconds)
{
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

bool IsToday(DateTime date)
{
    return date.Date() == DateTime::Today();
}

DateTime FirstDayOfWeek(DateTime date)
{
    // `DayOfWeek` counts from Sunday as 0, so Monday gives (1 + 6) % 7 = 0 and Sunday gives 6.
    const int daysSinceMonday = (static_cast<int>(date.DayOfWeek()) + DaysInWeek - 1) % DaysInWeek;
    return date.AddDays(-daysSinceMonday);
}

DateTime LastDayOfWeek(DateTime date)
{
    return FirstDayOfWeek(date).AddDays(DaysInWeek);
}

std::string ToOrdinalNumber(DateTime date)
{
    const int day = date.Day();
    // 11, 12 and 13 are sent to "th" through 0, while 21 keeps its 1 and takes "st".
    const int lastDigit = day / 10 == 1 ? 0 : day % 10;
    return std::to_string(day) + (lastDigit == 1 ? "st" : lastDigit == 2 ? "nd" : lastDigit == 3 ? "rd" : "th");
}

} // namespace pelmora::DateTimeExtensions
