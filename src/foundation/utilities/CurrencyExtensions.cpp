/*
 * Shortens amounts for display with a small numeric format engine. `FormatNumber` splits the
 * format with `ParseFormat`, scales and rounds the number once as an integer, and hands the two
 * halves to `WholeDigits` and `FractionDigits`. Since rounding comes before the split, a carry out
 * of the decimals reaches the whole digits: 1960 by "0,.#K" is "2K".
 */
#include "foundation/utilities/CurrencyExtensions.h"

#include "engine/core/Text.h"
#include "foundation/utilities/StringExtensions.h"

#include <fmt/core.h>

#include <cmath>

namespace pelmora::CurrencyExtensions
{

namespace
{

constexpr int Thousand = 1000;
constexpr int Million = Thousand * Thousand;
// With nine decimals the largest int scales to about 2.1e18, which still fits 64 bits.
constexpr int MaxDecimals = 9;

/// A numeric format taken apart: the placeholders before and after the point, and the text around them.
struct NumberFormat
{
    std::string prefix;
    std::string whole;
    std::string fraction;
    std::string suffix;
};

NumberFormat ParseFormat(std::string_view format)
{
    NumberFormat parsed;
    bool afterPoint = false;
    char quote = 0;
    for (size_t i = 0; i < format.size(); ++i)
    {
        const char c = format[i];
        // Literal text goes to the prefix until the first placeholder or point, then to the
        // suffix, so text between digits ends up behind the number.
        std::string& literal = parsed.whole.empty() && !afterPoint ? parsed.prefix : parsed.suffix;
        if (quote ? c == quote : c == '\'' || c == '"')
            quote = quote ? 0 : c;
        else if (quote)
            literal += c;
        else if (c == '\\' && i + 1 < format.size())
            literal += format[++i];
        else if (c == '.')
            afterPoint = true;
        else if (c == '0' || c == '#')
            (afterPoint ? parsed.fraction : parsed.whole) += c;
        else if (c != ',')
            literal += c;
        else if (!afterPoint && !parsed.whole.empty())
            parsed.whole += c;
    }
    return parsed;
}

std::string WholeDigits(std::int64_t value, std::string_view placeholders)
{
    // From the first `0` on, every placeholder demands a digit: "#,##0" needs one, so 0 prints as
    // "0", while "#" prints nothing for it.
    const std::string_view required = placeholders.substr(std::min(placeholders.find('0'), placeholders.size()));
    const size_t minDigits = required.size() - std::ranges::count(required, ',');
    std::string digits = value == 0 ? "" : std::to_string(value);
    digits.insert(0, minDigits - std::min(minDigits, digits.size()), '0');
    if (Text::Contains(placeholders, ","))
    {
        // Runs from the right, so the positions still to come stay valid: 1234567 becomes 1234,567
        // and then 1,234,567.
        for (auto at = std::ssize(digits) - 3; at > 0; at -= 3)
            digits.insert(at, ",");
    }
    return digits;
}

std::string FractionDigits(std::int64_t value, std::string_view placeholders)
{
    // Without a `0`, `rfind` returns `npos` and adding 1 wraps to 0, so all trailing zeros may go.
    // By "0#", 50 becomes ".5".
    const size_t minDigits = placeholders.rfind('0') + 1;
    std::string digits = fmt::format("{:0{}}", value, placeholders.size());
    while (digits.size() > minDigits && digits.back() == '0')
        digits.pop_back();
    return digits.empty() ? "" : "." + digits;
}

} // namespace

std::string ToCurrencyString(int count)
{
    // Negative amounts also take the plain branch, whatever their size.
    return count < Thousand ? std::to_string(count) : FormatNumber(count, GetValidFormat(count));
}

std::string ToCurrencyString(int count, std::string_view format)
{
    return Text::Fill(format, {ToCurrencyString(count)});
}

std::string GetValidFormat(int count)
{
    return StringExtensions::Translate(count >= Million ? "currency_format_more" : "currency_format_less");
}

std::string FormatNumber(int number, std::string_view format)
{
    auto [prefix, whole, fraction, suffix] = ParseFormat(format);
    if (whole.empty() && fraction.empty())
        return prefix + suffix;
    fraction = fraction.substr(0, MaxDecimals);

    // In whole numbers throughout, so that a half always rounds up.
    const std::int64_t unit = std::llround(std::pow(10, fraction.size()));
    std::int64_t divisor = 1;
    // The cap holds the divisor at 10^15, so a long run of commas cannot overflow it.
    for (; whole.ends_with(','); whole.pop_back())
        divisor = std::min(divisor, std::int64_t{Million} * Million) * Thousand;
    // 1250 by "0,.#K" has unit 10 and divisor 1000: (12500 + 500) / 1000 = 13, which splits into 1
    // and 3 and prints "1.3K".
    const std::int64_t scaled = (std::abs(std::int64_t{number}) * unit + divisor / 2) / divisor;

    // A negative number that rounds to zero loses its sign, so "-0" does not appear.
    return (number < 0 && scaled > 0 ? "-" : "") + prefix + WholeDigits(scaled / unit, whole) +
           FractionDigits(scaled % unit, fraction) + suffix;
}

} // namespace pelmora::CurrencyExtensions
