#pragma once

#include "engine/core/Types.h"

#include <optional>

/// Helpers for UTF-8 text. None depends on the locale.
namespace pelmora::Text
{

enum class Empties
{
    Keep,
    Drop
};

std::vector<std::string> Split(std::string_view text, char separator, Empties empties = Empties::Keep);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view piece)
{
    return text.find(piece) != text.npos;
}

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Puts the values in place of "{0}", "{1}" and so on. Anything else stays as it is, so the pattern may come from a
/// translation or a setting.
std::string Fill(std::string_view pattern, const std::vector<std::string>& values);

// The whole text must be the number, apart from white space around it. Empty on overflow, too.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// A file's bytes as valid UTF-8. A byte-order mark selects UTF-8, UTF-16 or UTF-32 and is dropped.
std::string Decode(ByteView bytes);
/// Broken sequences become U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);

std::string ToBase64(ByteView bytes);
std::optional<Bytes> FromBase64(std::string_view text);

/// Escapes all but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);
/// A "%" that begins no escape stays, and so does "+".
std::string PercentDecode(std::string_view text);

} // namespace pelmora::Text
