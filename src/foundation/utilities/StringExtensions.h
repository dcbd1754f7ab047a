#pragma once

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/io/JsonFwd.h"

#include <map>
#include <optional>
#include <string>

namespace pelmora
{
enum class CurrencyType;
}

namespace pelmora::StringExtensions
{

constexpr Color WHITE_COLOR = Color::White();

/// The key's text in the current language, else in the default one, else the key itself (or nothing).
std::string Translate(const std::string& key, bool emptyIfNotFound = false);

/// From RGB, RGBA, RRGGBB or RRGGBBAA, with or without a "#"; white when it is none of these.
Color ToColor(std::string_view text);
/// The same. Every colour that such a text can name fits 8 bits a channel.
Color ToColor32(std::string_view text);

/// "hint" or "coin".
std::optional<CurrencyType> ToCurrencyType(std::string_view text);

/// From an English name in any case. Throws for any other text.
DayOfWeek ParseDayOfWeek(std::string_view text);
std::optional<DayOfWeek> TryParseDayOfWeek(std::string_view text);

/// Only its digits and points.
std::string CutFloatString(std::string_view text);
/// 0 when those are no number.
float CutFloat(std::string_view text);

/// From "1-10,2-20". Other pieces are skipped, and a repeated key takes its last value.
std::map<int, int> ToIntDictionary(std::string_view text);
std::map<int, float> ToFloatDictionary(std::string_view text);

/// One line such as `{ "a": 1, "b": "x"}`, from a JSON object; "{ }" from null.
std::string DictionaryToJsonString(const Json& table);

} // namespace pelmora::StringExtensions
