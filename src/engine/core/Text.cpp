/*
 * Converts, searches and parses UTF-8 text. Work on whole characters goes through UTF-32 code
 * points, where `ToCodePoints` and `FromCodePoints` turn whatever is invalid into the replacement
 * character, so damaged input yields readable text and not a failure. The parsers and the Base64
 * decoder instead return an empty optional for input they do not accept in full.
 */
#include "engine/core/Text.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pelmora
{
namespace
{

constexpr std::string_view WhiteSpace = " \t\r\n\f\v";
constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char32_t Replacement = 0xFFFD;

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    // Once a first character is found, a last one exists too. For "  ab " they are at 2 and 3,
    // which gives a length of 2.
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trimmed(text);
    // `std::from_chars` takes no leading plus, so one is dropped. "+-5" keeps its plus and is
    // refused, where dropping it would give -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used, so "12px" fails, as do empty text and numbers out of range.
    // `std::from_chars` reads "inf" and "nan" for floating-point types, which the last test
    // refuses.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

bool IsAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

// Each code point maps to exactly one other, so a letter cannot become two, as ß to SS would need.
// The length in bytes can still change.
std::string MapCodePoints(std::string_view text, gunichar (*map)(gunichar))
{
    std::u32string codePoints = Text::ToCodePoints(text);
    std::ranges::transform(codePoints, codePoints.begin(), map);
    return Text::FromCodePoints(codePoints);
}

/// UTF-16 or UTF-32, told apart by the size of a unit.
std::string DecodeWide(ByteView bytes, std::size_t unitSize, bool bigEndian)
{
    std::u32string codePoints;
    // Bytes left over at the end that do not fill a unit are dropped.
    for (; bytes.size() >= unitSize; bytes = bytes.subspan(unitSize))
    {
        char32_t unit = 0;
        for (std::size_t i = 0; i < unitSize; ++i)
            unit = unit << 8 | bytes[bigEndian ? i : unitSize - 1 - i];

        // A low surrogate right after a high one completes it: 0xD83D then 0xDE00 gives 0x10000 +
        // (0x3D << 10 | 0x200) = 0x1F600. A surrogate without its partner stays in the list and
        // becomes the replacement character on the way out.
        const bool endsPair =
            unit >> 10 == 0xDC00 >> 10 && !codePoints.empty() && codePoints.back() >> 10 == 0xD800 >> 10;
        if (endsPair)
            codePoints.back() = 0x10000 + ((codePoints.back() & 0x3FF) << 10 | (unit & 0x3FF));
        else
            codePoints.push_back(unit);
    }
    return Text::FromCodePoints(codePoints);
}

} // namespace

std::vector<std::string> Text::Split(std::string_view text, char separator, Empties empties)
{
    std::vector<std::string> pieces;
    // The bound includes `text.size()`, so that "a," split at the comma has an empty second piece
    // and empty text has one empty piece, both dropped unless `Empties::Keep` is given. After the
    // last piece, `start` is one past the size and the loop ends.
    for (std::size_t start = 0; start <= text.size();)
    {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || empties == Empties::Keep)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string Text::Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string Text::Trim(std::string_view text)
{
    return std::string(Trimmed(text));
}

std::string Text::Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would match at the front forever. What was put in is not searched again:
    // replacing "aa" with "b" in "aaa" gives "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string Text::ToLower(std::string_view text)
{
    return MapCodePoints(text, g_unichar_tolower);
}

std::string Text::ToUpper(std::string_view text)
{
    return MapCodePoints(text, g_unichar_toupper);
}

bool Text::EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    // Both must be ASCII for the shortcut, since a letter outside it can have a lower case inside
    // it: the Kelvin sign becomes "k".
    if (IsAscii(a) && IsAscii(b))
        return std::ranges::equal(a, b, {}, g_ascii_tolower, g_ascii_tolower);
    return ToLower(a) == ToLower(b);
}

std::string Text::Fill(std::string_view pattern, const std::vector<std::string>& values)
{
    std::string result;
    while (!pattern.empty())
    {
        // A brace that does not open a valid place is copied as one plain character and the scan
        // goes on right behind it. In "{{0}" the text "{0" is no number, so the first brace is
        // kept and "{0}" is then filled. Filled values are not scanned for places.
        const std::size_t close = pattern.front() == '{' ? pattern.find('}') : pattern.npos;
        const int index = close == pattern.npos ? -1 : ParseInt(pattern.substr(1, close - 1)).value_or(-1);
        const bool isPlace = index >= 0 && index < std::ssize(values);
        result += isPlace ? std::string_view(values[index]) : pattern.substr(0, 1);
        pattern.remove_prefix(isPlace ? close + 1 : 1);
    }
    return result;
}

std::optional<int> Text::ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> Text::ParseInt64(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> Text::ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}

std::optional<double> Text::ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

std::optional<bool> Text::ParseBool(std::string_view text)
{
    const bool isTrue = EqualsIgnoreCase(Trimmed(text), "true");
    return isTrue || EqualsIgnoreCase(Trimmed(text), "false") ? std::optional(isTrue) : std::nullopt;
}

std::string Text::Decode(ByteView bytes)
{
    using namespace std::string_view_literals;
    std::string_view text = AsText(bytes);
    // The four-byte marks are tested first, because FF FE 00 00 also starts with the UTF-16 mark
    // FF FE. The `sv` suffix keeps the zero bytes in the literals, which would otherwise end them.
    if (text.starts_with("\xFF\xFE\0\0"sv) || text.starts_with("\0\0\xFE\xFF"sv))
        return DecodeWide(bytes.subspan(4), 4, bytes[0] == 0);
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return DecodeWide(bytes.subspan(2), 2, bytes[0] == 0xFE);
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // GLib's validation also refuses zero bytes. Such text takes the longer way round, which keeps
    // them.
    return g_utf8_validate_len(text.data(), text.size(), nullptr) ? std::string(text)
                                                                  : FromCodePoints(ToCodePoints(text));
}

std::u32string Text::ToCodePoints(std::string_view text)
{
    std::u32string codePoints;
    while (!text.empty())
    {
        // GLib reports a zero byte as an error, so it is handled apart. Its error values for
        // malformed or cut-off sequences lie outside the valid code points and fail the next
        // check.
        const gunichar point = text.front() == 0 ? 0 : g_utf8_get_char_validated(text.data(), std::ssize(text));
        const bool valid = g_unichar_validate(point);
        codePoints.push_back(valid ? point : Replacement);
        // After a bad byte only that byte is skipped, so a good sequence right behind it is still
        // read.
        text.remove_prefix(valid ? g_unichar_to_utf8(point, nullptr) : 1);
    }
    return codePoints;
}

std::string Text::FromCodePoints(std::u32string_view codePoints)
{
    std::string text;
    for (const char32_t point : codePoints)
    {
        char bytes[6];
        text.append(bytes, g_unichar_to_utf8(g_unichar_validate(point) ? point : Replacement, bytes));
    }
    return text;
}

std::string Text::ToBase64(ByteView bytes)
{
    const std::unique_ptr<char, void (*)(void*)> text(g_base64_encode(bytes.data(), bytes.size()), g_free);
    return text.get();
}

std::optional<Bytes> Text::FromBase64(std::string_view text)
{
    // GLib skips what is not Base64, so the text is checked first.
    std::string digits(text);
    std::erase_if(digits, [](char letter) { return WhiteSpace.find(letter) != WhiteSpace.npos; });
    // Everything from the first character that is not a digit counts as padding, so an equals sign
    // in the middle, as in "T=WE", gives "=WE" and is refused.
    const std::string padding = digits.substr(std::min(digits.find_first_not_of(Base64Digits), digits.size()));
    if (digits.size() % 4 != 0 || (padding != "" && padding != "=" && padding != "=="))
        return std::nullopt;

    gsize size = 0;
    const std::unique_ptr<guchar, void (*)(void*)> bytes(g_base64_decode(digits.c_str(), &size), g_free);
    return Bytes(bytes.get(), bytes.get() + size);
}

std::string Text::PercentEncode(std::string_view text)
{
    std::string result;
    for (const char letter : text)
    {
        if (g_ascii_isalnum(letter) || Contains("-._~", {&letter, 1}))
            result += letter;
        else
            result += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return result;
}

std::string Text::PercentDecode(std::string_view text)
{
    std::string result;
    while (!text.empty())
    {
        // An incomplete or malformed escape such as "%4" or "%zz" is copied as it stands. The size
        // is tested first, so that the two digits can be read.
        const bool escaped =
            text.size() >= 3 && text[0] == '%' && g_ascii_isxdigit(text[1]) && g_ascii_isxdigit(text[2]);
        result +=
            escaped ? static_cast<char>(g_ascii_xdigit_value(text[1]) << 4 | g_ascii_xdigit_value(text[2])) : text[0];
        text.remove_prefix(escaped ? 3 : 1);
    }
    return result;
}

} // namespace pelmora
