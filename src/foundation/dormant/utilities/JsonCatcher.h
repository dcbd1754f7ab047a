#pragma once

#include "engine/core/Log.h"
#include "engine/io/Json.h"

/// JSON in and out, with failures logged instead of thrown.
namespace pelmora::JsonCatcher
{

/// After a failure `result` is empty.
template <class T>
bool Deserialize(std::string_view text, T& result)
{
    const std::optional<Json> parsed = json::Parse(text);
    const std::optional<T> value = parsed ? json::As<T>(*parsed) : std::nullopt;
    if (!value)
        Log::Error("[Json] the text is {}", parsed ? "of another type" : "malformed");
    result = value.value_or(T{});
    return value.has_value();
}

/// On one line unless `indent` is given; empty after a failure.
template <class T>
std::string Serialize(const T& value, int indent = -1)
{
    try
    {
        return Json(value).dump(indent);
    }
    catch (const std::exception& error)
    {
        Log::Error("[Json] {}", error.what());
        return {};
    }
}

} // namespace pelmora::JsonCatcher
