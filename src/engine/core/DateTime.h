#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora
{

/// A length of time in ticks of 100 ns.
class TimeSpan
{
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromMilliseconds(double count) { return Scaled(count, TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Scaled(count, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Scaled(count, TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Scaled(count, TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Scaled(count, TicksPerDay); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    // The components, as on a clock face; all are negative in a negative span.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    /// By a pattern of d, h, m, s and f, such as "hh:mm:ss"; other characters stand for themselves. Has no sign.
    std::string ToString(std::string_view pattern) const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    /// Saturates beyond the whole calendar, so that a wild count from a server cannot overflow.
    static constexpr TimeSpan Scaled(double count, std::int64_t unit)
    {
        constexpr std::int64_t limit = 4'000'000'000'000'000'000;
        const double ticks = count * static_cast<double>(unit);
        if (!(ticks > -limit && ticks < limit))
            return TimeSpan(ticks > 0 ? limit : ticks < 0 ? -limit : 0);
        const auto whole = static_cast<std::int64_t>(count);
        const double rest = (count - static_cast<double>(whole)) * static_cast<double>(unit);
        return TimeSpan(whole * unit + static_cast<std::int64_t>(rest + (rest < 0 ? -0.5 : 0.5)));
    }

    std::int64_t _ticks = 0;
};

enum class DateTimeKind
{
    Unspecified,
    Utc,
    Local
};

enum class DayOfWeek
{
    Sunday,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday
};

/// A date and time of day in ticks of 100 ns since 0001-01-01, up to the end of the year 9999.
/// Comparing and subtracting ignore the kind. Arithmetic stops at `MinValue` and `MaxValue`.
class DateTime
{
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    /// The same as `MinValue`.
    constexpr DateTime() = default;
    /// Throws `std::out_of_range` for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
    {
        DateTime date;
        date._ticks = ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks;
        date._kind = kind;
        return date;
    }

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromTicks(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return FromTicks(621'355'968'000'000'000, DateTimeKind::Utc); }

    // The present, as `Clock` tells it.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    static bool Exists(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    /// The stored form: the kind in the top two bits, and a local time as the same instant in UTC.
    std::int64_t ToBinary() const;
    /// Empty when the ticks lie outside the calendar.
    static std::optional<DateTime> FromBinary(std::int64_t binary);

    /// Reads ISO 8601 ("2026-12-26", "2026-12-26T09:00:00.5Z") and "MM/dd/yyyy", each with or without a time.
    /// A text with a zone gives local time; one without gives an unspecified kind.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads exactly the form that `ToString(pattern)` writes.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    /// In English, by a pattern of yyyy yy MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s f.. tt. Other characters,
    /// 'quoted' text and a character after a backslash stand for themselves.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;
    /// "2026-12-26T09:00:00", with "Z" after a UTC time.
    std::string ToIsoString() const;

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    pelmora::DayOfWeek DayOfWeek() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    /// The same reading of the clock, called another kind.
    constexpr DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }
    /// An unspecified kind counts as UTC.
    DateTime ToLocalTime() const;
    /// An unspecified kind counts as local.
    DateTime ToUniversalTime() const;

    constexpr DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// Takes the month's last day where it lacks this one.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const { return AddMonths(count * 12); }

    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
    constexpr DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks(), _kind); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace pelmora
