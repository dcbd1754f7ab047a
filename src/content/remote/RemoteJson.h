#pragma once

#include "content/remote/RemoteConfigManager.h"
#include "content/remote/RemoteValueValidators.h"
#include "engine/core/Text.h"
#include "engine/io/Json.h"

// Remote values that hold JSON. A record needs its `bool Read(const Json&, Record&)`, as Json.h describes.

namespace pelmora
{

namespace detail
{

// Unlike a catalogue, a setting is taken whole or not at all: half a list is not what its author meant.
template <class T>
bool ReadWhole(const Json& value, T& target)
{
    using json::Read;
    return Read(value, target);
}

template <class T>
bool ReadWhole(const Json& value, std::vector<T>& target)
{
    return json::Read(value, target) && target.size() == value.size();
}

inline bool ReadWhole(const Json& value, DayPlan& plan)
{
    if (!value.is_object())
        return false;
    for (const auto& entry : value.items())
    {
        const std::optional<int> day = Text::ParseInt(entry.key());
        if (!day || !ReadWhole(entry.value(), plan[*day]))
            return false;
    }
    return true;
}

template <class T>
std::optional<T> WholeAs(const Json& value)
{
    T result{};
    return ReadWhole(value, result) ? std::optional<T>(std::move(result)) : std::nullopt;
}

} // namespace detail

template <class T>
std::optional<T> RemoteConfigManager::GetClass(RemoteKey key, bool isDefault)
{
    std::optional<T> result;
    ReadJson(key, GetString(key, isDefault),
             [&](const Json& value) { return (result = detail::WholeAs<T>(value)).has_value(); });
    return result;
}

template <class T>
std::optional<T> RemoteConfigManager::GetLocalClass(RemoteKey key)
{
    std::optional<T> result;
    ReadJson(key, GetLocalString(key),
             [&](const Json& value) { return (result = detail::WholeAs<T>(value)).has_value(); });
    return result;
}

template <class T>
bool RemoteValueValidators::IsValidJson(const Raw& value)
{
    const std::optional<Json> parsed = json::Parse(value.text);
    return parsed && detail::WholeAs<T>(*parsed);
}

} // namespace pelmora
