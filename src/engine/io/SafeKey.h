#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The one way by which a key from a server or a link becomes part of a file name or an address.
namespace pelmora::SafeKey
{

/// Whether the key is a single plain name: not empty, not too long for a file name, not "." or "..", and without
/// slashes, backslashes or control characters.
bool IsValid(std::string_view key);

/// `pattern` with the key in place of "{0}"; empty for a key that is not valid.
std::optional<std::string> FileName(std::string_view pattern, std::string_view key);
/// The same with the key percent-encoded.
std::optional<std::string> Address(std::string_view pattern, std::string_view key);

} // namespace pelmora::SafeKey
