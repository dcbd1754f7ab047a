#include "engine/io/SafeKey.h"

#include "engine/core/Text.h"

#include <algorithm>

namespace pelmora
{
namespace
{

/// Leaves room within the 255 bytes of a file name for a prefix and extensions.
constexpr std::size_t MaxLength = 200;

bool IsForbidden(unsigned char byte)
{
    return byte < ' ' || byte == 0x7F || byte == '/' || byte == '\\';
}

} // namespace

bool SafeKey::IsValid(std::string_view key)
{
    return !key.empty() && key.size() <= MaxLength && key != "." && key != ".." &&
           std::ranges::none_of(key, IsForbidden);
}

std::optional<std::string> SafeKey::FileName(std::string_view pattern, std::string_view key)
{
    return IsValid(key) ? std::optional(Text::Replace(pattern, "{0}", key)) : std::nullopt;
}

std::optional<std::string> SafeKey::Address(std::string_view pattern, std::string_view key)
{
    return IsValid(key) ? std::optional(Text::Replace(pattern, "{0}", Text::PercentEncode(key))) : std::nullopt;
}

} // namespace pelmora
