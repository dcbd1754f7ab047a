/*
 * Converts between calendar fields and ticks counted from the start of the calendar, and between
 * local time and UTC with the offset from `Clock`. The ticks of a local value are what a local
 * clock shows, so `OffsetOfLocal` must first find the offset that belongs to that reading.
 * `ToBinary` stores a local time as its instant, and `FromBinary` turns it back into a local
 * reading.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace pelmora
{
namespace
{

constexpr int LastYear = 9999;
constexpr int DaysBeforeUnixEpoch = DateTime::UnixEpoch().Ticks() / TimeSpan::TicksPerDay;
// `ToBinary` keeps the kind in the top two bits and the ticks in the 62 below, so what it packs
// must stay under `TicksCeiling`.
constexpr std::uint64_t UtcBit = 1ull << 62;
constexpr std::uint64_t LocalBit = 1ull << 63;
constexpr std::int64_t TicksCeiling = 1ll << 62;

std::chrono::year_month_day CalendarDay(std::int64_t ticks)
{
    // `sys_days` counts from 1970, hence the shift.
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

/// The offset is known for instants, not for local readings, so the first guess is corrected once.
TimeSpan OffsetOfLocal(DateTime local)
{
    // Say the offset goes from 1 to 2 hours at 01:00 UTC. Local 01:30, first taken as UTC, gets 2
    // hours; 23:30 the day before then gives the right answer, 1 hour.
    return Clock::UtcOffset(local - Clock::UtcOffset(local));
}

bool Within(int value, int min, int max)
{
    return value >= min && value <= max;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind)
{
    // Without this check, 30 February would roll over into March.
    if (!Exists(year, month, day, hour, minute, second))
        throw std::out_of_range("no such date or time");

    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    _ticks = (date.time_since_epoch().count() + DaysBeforeUnixEpoch) * TimeSpan::TicksPerDay +
             hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

bool DateTime::Exists(int year, int month, int day, int hour, int minute, int second)
{
    // The month is tested before the day, because `DaysInMonth` throws for a month outside 1 to
    // 12, where this must return false.
    return Within(year, 1, LastYear) && Within(month, 1, 12) && Within(day, 1, DaysInMonth(year, month)) &&
           Within(hour, 0, 23) && Within(minute, 0, 59) && Within(second, 0, 59);
}

DateTime DateTime::Now()
{
    return Clock::Now();
}

DateTime DateTime::UtcNow()
{
    return Clock::UtcNow();
}

bool DateTime::IsLeapYear(int year)
{
    return std::chrono::year(year).is_leap();
}

int DateTime::DaysInMonth(int year, int month)
{
    if (!Within(month, 1, 12))
        throw std::out_of_range("no such month");
    return static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day());
}

std::int64_t DateTime::ToBinary() const
{
    if (_kind != DateTimeKind::Local)
        return _kind == DateTimeKind::Utc ? _ticks | UtcBit : _ticks;

    const std::int64_t instant = _ticks - OffsetOfLocal(*this).Ticks();
    // In the first hours of the calendar, a positive offset makes the instant negative. One hour
    // below zero is stored as `TicksCeiling` less an hour, which leaves the bits for the kind
    // alone, and `FromBinary` subtracts the ceiling again.
    return (instant < 0 ? instant + TicksCeiling : instant) | LocalBit;
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary)
{
    std::int64_t ticks = binary & (TicksCeiling - 1);
    if (!(binary & LocalBit))
    {
        if (ticks > MaxTicks)
            return std::nullopt;
        return FromTicks(ticks, binary & UtcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    }

    // The instant of a local time may lie up to a day outside the calendar.
    if (ticks > TicksCeiling - TimeSpan::TicksPerDay)
        ticks -= TicksCeiling;
    if (ticks > MaxTicks + TimeSpan::TicksPerDay)
        return std::nullopt;
    // The offset is looked up anew, so a local time stored in one time zone and read in another
    // keeps its instant and shows a different hour.
    return FromTicks(ticks + Clock::UtcOffset(FromTicks(ticks)).Ticks(), DateTimeKind::Local);
}

int DateTime::Year() const
{
    return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::Month() const
{
    return static_cast<unsigned>(CalendarDay(_ticks).month());
}

int DateTime::Day() const
{
    return static_cast<unsigned>(CalendarDay(_ticks).day());
}

int DateTime::DayOfYear() const
{
    // 1 February is 31 days after 1 January, so it is day 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const
{
    // The calendar begins on a Monday.
    return static_cast<pelmora::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::ToLocalTime() const
{
    // An unspecified time is taken for UTC here, but for local time in `ToUniversalTime`.
    return _kind == DateTimeKind::Local ? *this : (*this + Clock::UtcOffset(*this)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const
{
    return _kind == DateTimeKind::Utc ? *this : (*this - OffsetOfLocal(*this)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::AddMonths(int count) const
{
    // Months are counted from year 0, in 64 bits so that a large `count` cannot overflow. December
    // 2023 is 24287; two more make 24289, which is year 2024 with remainder 1, so February.
    const std::int64_t months = std::int64_t{Year()} * 12 + Month() - 1 + count;
    // January of year 1 is month 12. Beyond either end of the calendar the result is its first or
    // last moment, with the kind kept.
    if (months < 12 || months / 12 > LastYear)
        return (count < 0 ? MinValue() : MaxValue()).WithKind(_kind);

    const int year = static_cast<int>(months / 12);
    const int month = static_cast<int>(months % 12) + 1;
    // The day is cut to the length of the month: 31 January plus one month is the last day of
    // February, at the same time of day.
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(_kind) + TimeOfDay();
}

} // namespace pelmora
