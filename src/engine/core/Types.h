#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelmora
{

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;
using Callback = std::function<void()>;

inline Bytes ToBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

inline std::string_view AsText(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Calls a callback that may be empty. It runs from a copy, so it may replace or clear the original.
template <class... Params, class... Args>
void Call(std::function<void(Params...)> callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

/// Empties a stored callback and then calls it, so that it runs at most once and may store its successor.
template <class... Params, class... Args>
void CallOnce(std::function<void(Params...)>& stored, Args&&... args)
{
    Call(std::exchange(stored, nullptr), std::forward<Args>(args)...);
}

} // namespace pelmora
