/*
 * Writes spans and dates as text by a pattern and reads dates back. Both directions cut the
 * pattern into the same tokens: writing appends a piece of text for each, while reading uses each
 * to take matching text off the front of the input. The reader only notes failures on the way and
 * judges the fields together in Result, which therefore comes last. Free-form parsing drives the
 * same reader by what the text holds instead of a pattern.
 */
#include "engine/core/DateTime.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <array>

namespace pelmora
{
namespace
{

constexpr std::size_t FractionDigits = 7;
constexpr std::size_t ShortNameLength = 3;
constexpr std::array<std::string_view, 12> MonthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
// In the order of the DayOfWeek enum, whose value is the index here.
constexpr std::array<std::string_view, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 2> HalvesOfDay{"AM", "PM"};

/// A run of one pattern letter, or text that stands for itself (`letter` 0).
struct Token
{
    char letter;
    std::string_view text;

    int Width() const { return static_cast<int>(text.size()); }
};

std::vector<Token> Tokenize(std::string_view pattern)
{
    std::vector<Token> tokens;
    while (!pattern.empty())
    {
        const char first = pattern.front();
        std::size_t length = 1;
        if (Text::Contains("yMdHhmsft", pattern.substr(0, 1)))
        {
            length = std::min(pattern.find_first_not_of(first), pattern.size());
            tokens.push_back({first, pattern.substr(0, length)});
        }
        else if (first == '\'' || first == '\\')
        {
            // A quote runs to its partner, or to the pattern's end without one: 'at' gives the
            // text at and skips four characters. A backslash takes one character; as the last
            // character it gives an empty token, and the min below keeps the skip inside the
            // pattern.
            const std::size_t end = first == '\\' ? 2 : std::min(pattern.find(first, 1), pattern.size());
            tokens.push_back({0, pattern.substr(1, end - 1)});
            length = first == '\\' ? end : end + 1;
        }
        else
            tokens.push_back({0, pattern.substr(0, 1)});
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return tokens;
}

std::string Padded(int number, Token token)
{
    return fmt::format("{:0{}}", number, token.Width());
}

std::string_view Name(std::string_view name, Token token)
{
    return token.text.size() == ShortNameLength ? name.substr(0, ShortNameLength) : name;
}

std::string FormatSpan(TimeSpan span, Token token)
{
    switch (token.letter)
    {
    case 'd':
        return Padded(span.Days(), token);
    case 'H':
    case 'h':
        return Padded(span.Hours(), token);
    case 'm':
        return Padded(span.Minutes(), token);
    case 's':
        return Padded(span.Seconds(), token);
    case 'f':
        // Cut, not rounded: 50 ms is 500,000 ticks, padded to "0500000", so "ff" gives "05".
        return fmt::format("{:07}", span.Ticks() % TimeSpan::TicksPerSecond).substr(0, token.text.size());
    default:
        return std::string(token.text);
    }
}

std::string FormatDate(DateTime date, Token token)
{
    const bool named = token.text.size() >= ShortNameLength;
    switch (token.letter)
    {
    case 'y':
        return Padded(named ? date.Year() : date.Year() % 100, token);
    case 'M':
        return named ? std::string(Name(MonthNames[date.Month() - 1], token)) : Padded(date.Month(), token);
    case 'd':
        return named ? std::string(Name(DayNames[static_cast<int>(date.DayOfWeek())], token))
                     : Padded(date.Day(), token);
    case 'h':
        // Hours 0 and 12 both give 12, and 13 gives 1.
        return Padded((date.Hour() + 11) % 12 + 1, token);
    case 't':
        return std::string(HalvesOfDay[date.Hour() / 12]);
    default:
        return FormatSpan(date.TimeOfDay(), token);
    }
}

/// Takes the fields of a date from the front of a text. One field that does not read spoils the result.
class DateReader
{
public:
    explicit DateReader(std::string_view text) : _rest(text) {}

    void ReadField(Token token)
    {
        const bool named = token.text.size() >= ShortNameLength;
        // One letter takes one or two digits, two letters take exactly two.
        const auto number = [&] { return Number(token.text.size(), 2); };
        switch (token.letter)
        {
        case 'y':
            _year = named ? Number(4, 4) : 2000 + number();
            break;
        case 'M':
            _month = named ? OneOf(MonthNames, token) + 1 : number();
            break;
        case 'd':
            // The day's name must read, but it is not compared with the date.
            if (named)
                OneOf(DayNames, token);
            else
                _day = number();
            break;
        case 'H':
        case 'h':
            _hour = number();
            break;
        case 'm':
            _minute = number();
            break;
        case 's':
            _second = number();
            break;
        case 'f':
            ReadFraction();
            break;
        case 't':
            _halfOfDay = OneOf(HalvesOfDay, token);
            break;
        default:
            Expect(token.text);
        }
    }

    void ReadAnyForm()
    {
        ReadDate();
        if (Accept("T") || Accept(" "))
            ReadTime();
        ReadZone();
    }

    std::optional<DateTime> Result() const
    {
        // The half is applied here because a pattern may put it before the hour: 12 AM becomes 0,
        // 12 PM stays 12 and 3 PM becomes 15. An hour above 12 is kept as it is.
        const int hour = _halfOfDay && _hour <= 12 ? _hour % 12 + *_halfOfDay * 12 : _hour;
        // Text left over is a failure too. Exists is asked before the constructor runs, since that
        // throws for a date that does not exist.
        if (_failed || !_rest.empty() || !DateTime::Exists(_year, _month, _day, hour, _minute, _second))
            return std::nullopt;
        const DateTime date = DateTime(_year, _month, _day, hour, _minute, _second) + _fraction;
        // 09:00 at +02:00 is 07:00 in UTC, and ToLocalTime takes the unspecified kind of this date
        // as UTC.
        return _zone ? (date - *_zone).ToLocalTime() : date;
    }

private:
    void ReadDate()
    {
        // Exactly four digits in front mean that the year comes first; otherwise the order is
        // month, day, year.
        const bool yearFirst = DigitsAhead() == 4;
        (yearFirst ? _year : _month) = Number(1, 4);
        // Remembered before it is taken, so that the second separator has to be the same:
        // "2026-12/26" fails.
        const std::string_view separator = _rest.substr(0, 1);
        _failed |= !Accept("-") && !Accept("/") && !Accept(".");
        (yearFirst ? _month : _day) = Number(1, 2);
        Expect(separator);
        (yearFirst ? _day : _year) = yearFirst ? Number(1, 2) : Number(4, 4);
    }

    void ReadTime()
    {
        _hour = Number(1, 2);
        Expect(":");
        _minute = Number(2, 2);
        if (Accept(":"))
            _second = Number(2, 2);
        if (Accept("."))
            ReadFraction();
        Accept(" ");
        if (Accept("AM"))
            _halfOfDay = 0;
        else if (Accept("PM"))
            _halfOfDay = 1;
    }

    void ReadFraction()
    {
        std::string digits(_rest.substr(0, DigitsAhead()));
        _failed |= digits.empty();
        _rest.remove_prefix(digits.size());
        // "5" becomes "5000000", half a second in ticks, and digits past the seventh are dropped.
        // Without digits the zeros still leave a number to parse.
        digits.resize(FractionDigits, '0');
        _fraction = TimeSpan::FromTicks(*Text::ParseInt(digits));
    }

    void ReadZone()
    {
        constexpr int WidestZoneHours = 14;
        if (Accept("Z"))
        {
            // Zero differs from no zone: it still makes Result convert to local time.
            _zone = TimeSpan::Zero();
            return;
        }
        const int sign = Accept("+") ? 1 : Accept("-") ? -1 : 0;
        if (sign == 0)
            return;
        const int hours = Number(2, 2);
        // Minutes may be missing only at the end of the text: "+02" reads as 120 minutes, "+0530"
        // and "+05:30" both as 330.
        const int minutes = Accept(":") || !_rest.empty() ? Number(2, 2) : 0;
        _failed |= hours > WidestZoneHours || minutes > 59;
        _zone = TimeSpan::FromMinutes(sign * (hours * 60 + minutes));
    }

    std::size_t DigitsAhead() const { return std::min(_rest.find_first_not_of("0123456789"), _rest.size()); }

    // Stops at maxDigits, so that fields can follow each other without a separator. Too few digits
    // set the failure flag, and none at all give 0.
    int Number(std::size_t minDigits, std::size_t maxDigits)
    {
        const std::string_view digits = _rest.substr(0, std::min(DigitsAhead(), maxDigits));
        _failed |= digits.size() < minDigits;
        _rest.remove_prefix(digits.size());
        return Text::ParseInt(digits).value_or(0);
    }

    int OneOf(std::span<const std::string_view> names, Token token)
    {
        for (std::size_t i = 0; i < names.size(); ++i)
        {
            if (Accept(Name(names[i], token)))
                return static_cast<int>(i);
        }
        _failed = true;
        return 0;
    }

    // Ignores case and takes nothing when the text differs, so callers can try one form after
    // another.
    bool Accept(std::string_view text)
    {
        if (!Text::EqualsIgnoreCase(_rest.substr(0, text.size()), text))
            return false;
        _rest.remove_prefix(text.size());
        return true;
    }

    void Expect(std::string_view text) { _failed |= !Accept(text); }

    std::string_view _rest;
    bool _failed = false;
    // A field that is never read keeps its start value, so the pattern "HH:mm" gives a time on
    // 0001-01-01.
    int _year = 1;
    int _month = 1;
    int _day = 1;
    int _hour = 0;
    int _minute = 0;
    int _second = 0;
    TimeSpan _fraction;
    std::optional<int> _halfOfDay;
    std::optional<TimeSpan> _zone;
};

} // namespace

std::string TimeSpan::ToString(std::string_view pattern) const
{
    std::string text;
    // Every component of a negative span is negative and would print a minus of its own, so the
    // span is turned positive first.
    for (const Token& token : Tokenize(pattern))
        text += FormatSpan(_ticks < 0 ? -*this : *this, token);
    return text;
}

std::string DateTime::ToString(std::string_view pattern) const
{
    std::string text;
    for (const Token& token : Tokenize(pattern))
        text += FormatDate(*this, token);
    return text;
}

std::string DateTime::ToIsoString() const
{
    // T and Z are not pattern letters and so stand for themselves.
    return ToString(_kind == DateTimeKind::Utc ? "yyyy-MM-ddTHH:mm:ssZ" : "yyyy-MM-ddTHH:mm:ss");
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    // The reader holds only a view, so the trimmed copy has to live until Result.
    const std::string trimmed = Text::Trim(text);
    DateReader reader(trimmed);
    reader.ReadAnyForm();
    return reader.Result();
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern)
{
    DateReader reader(text);
    for (const Token& token : Tokenize(pattern))
        reader.ReadField(token);
    return reader.Result();
}

} // namespace pelmora
