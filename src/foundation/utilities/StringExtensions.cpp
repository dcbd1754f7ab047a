/*
 * Turns text into typed values such as colours, weekdays, numbers and int-keyed tables, and writes
 * a JSON object back as text. Unusable input mostly leads to a fallback, an empty optional or a
 * skipped piece; `ParseDayOfWeek` is the variant that throws. The two dictionary readers share
 * `ToDictionary` and differ only in the parser they pass for the values.
 */
#include "foundation/utilities/StringExtensions.h"

#include "engine/core/Text.h"
#include "engine/io/Json.h"
#include "progress/currency/CurrencyType.h"
#include "ui/localization/LocalizationManager.h"

#include <charconv>

namespace pelmora::StringExtensions
{

namespace
{

template <class Value, class Parse>
std::map<int, Value> ToDictionary(std::string_view text, Parse parse)
{
    std::map<int, Value> table;
    for (const std::string& piece : Text::Split(text, ','))
    {
        const std::vector<std::string> pair = Text::Split(piece, '-');
        // "5" gives one part and "1-2-3" gives three, so both are skipped.
        if (pair.size() != 2)
            continue;
        const std::optional<int> key = Text::ParseInt(pair[0]);
        const std::optional<Value> value = parse(pair[1]);
        if (key && value)
            table[*key] = *value;
    }
    return table;
}

} // namespace

std::string Translate(const std::string& key, bool emptyIfNotFound)
{
    return LocalizationManager::TranslateKey(key, emptyIfNotFound);
}

Color ToColor(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);

    std::string digits;
    // Short forms double each digit: "#F80" becomes "FF8800", and then "FF8800FF" once the opaque
    // alpha is added below.
    const bool isShort = text.size() == 3 || text.size() == 4;
    for (const char digit : text)
        digits.append(isShort ? 2 : 1, digit);
    if (digits.size() == 6)
        digits += "FF";

    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // `from_chars` stops at the first character that is not a hex digit, so comparing its end
    // pointer rejects text such as "12G456". Eight hex digits just fill the 32 bits.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        return WHITE_COLOR;
    // The upper 24 bits are the colour and the lowest byte is the alpha: 80 becomes 128 / 255,
    // about 0.5.
    return Color::Hex(rgba >> 8, (rgba & 0xFF) / 255.0f);
}

Color ToColor32(std::string_view text)
{
    return ToColor(text);
}

std::optional<CurrencyType> ToCurrencyType(std::string_view text)
{
    // The match is exact, so "Coin" gives nothing, unlike the day names below, which are trimmed
    // and lowered first.
    if (text == "hint")
        return CurrencyType::Hint;
    if (text == "coin")
        return CurrencyType::Coin;
    return std::nullopt;
}

DayOfWeek ParseDayOfWeek(std::string_view text)
{
    if (const std::optional<DayOfWeek> day = TryParseDayOfWeek(text))
        return *day;
    throw std::out_of_range("not a day of the week: " + std::string(text));
}

std::optional<DayOfWeek> TryParseDayOfWeek(std::string_view text)
{
    // The position in this list is cast to `DayOfWeek`, so the order must follow the enumeration,
    // Sunday first.
    constexpr std::array names{"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
    const auto found = std::find(names.begin(), names.end(), Text::ToLower(Text::Trim(text)));
    if (found == names.end())
        return std::nullopt;
    return static_cast<DayOfWeek>(found - names.begin());
}

std::string CutFloatString(std::string_view text)
{
    std::string kept(text);
    // "$1,234.50" becomes "1234.50". A minus sign goes as well, so "-5" reads as 5.
    std::erase_if(kept, [](char c) { return c != '.' && (c < '0' || c > '9'); });
    return kept;
}

float CutFloat(std::string_view text)
{
    return Text::ParseFloat(CutFloatString(text)).value_or(0);
}

std::map<int, int> ToIntDictionary(std::string_view text)
{
    return ToDictionary<int>(text, Text::ParseInt);
}

std::map<int, float> ToFloatDictionary(std::string_view text)
{
    return ToDictionary<float>(text, Text::ParseFloat);
}

std::string DictionaryToJsonString(const Json& table)
{
    std::vector<std::string> entries;
    // A null value is written as an empty string, so a reader cannot tell the two apart.
    for (const auto& [key, value] : table.items())
        entries.push_back(json::Write(key) + ": " + (value.is_null() ? "\"\"" : json::Write(value)));
    return "{ " + Text::Join(entries, ", ") + "}";
}

} // namespace pelmora::StringExtensions
