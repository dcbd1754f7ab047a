#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/io/JsonFwd.h"
#include "engine/io/JsonObject.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>

/// Reading JSON that comes from outside: nothing here throws, and what cannot be read is skipped.
namespace pelmora::json
{

/// Empty for a text that is malformed or nested too deeply. Comments are allowed.
std::optional<Json> Parse(std::string_view text);
/// What `ParseFirst` read.
struct Prefix
{
    std::optional<Json> value;
    /// Whether items were left unread.
    bool cut = false;
};
/// The same, but it keeps only the first `maxItems` lists and objects of the top-level list or object, and reads the
/// text no further, so that a list far longer than anyone needs costs no more than the part that is kept.
Prefix ParseFirst(std::string_view text, std::size_t maxItems);
/// Empty for a missing or unreadable file, too.
std::optional<Json> Load(const std::filesystem::path& file);
/// On one line unless `indent` is given. Broken UTF-8 is replaced.
std::string Write(const Json& value, int indent = -1);

/// The member of that name, or else of that name in another case; null when there is none or `object` is no object.
const Json& Member(const Json& object, std::string_view name);

// Each `Read` sets `target` and returns true, or leaves it alone. Numbers, booleans and texts stand in for each other
// where the meaning is plain: 12 and "12", true and "true". Give a record a `bool Read(const Json&, Record&)` in its
// own namespace, and lists, maps and pointers of it can be read too.
bool Read(const Json& value, bool& target);
bool Read(const Json& value, int& target);
bool Read(const Json& value, std::int64_t& target);
bool Read(const Json& value, float& target);
bool Read(const Json& value, double& target);
bool Read(const Json& value, std::string& target);
template <class T>
bool Read(const Json& value, std::optional<T>& target);
template <class T>
bool Read(const Json& value, std::shared_ptr<T>& target);
template <class T>
bool Read(const Json& value, std::vector<T>& target);
template <class T>
bool Read(const Json& value, OrderedMap<std::string, T>& target);

template <class T>
std::optional<T> As(const Json& value)
{
    T result{};
    return Read(value, result) ? std::optional<T>(std::move(result)) : std::nullopt;
}

/// Reads a member into `target`, which keeps its value when the member is missing or unreadable.
template <class T>
bool ReadMember(const Json& object, std::string_view name, T& target)
{
    return Read(Member(object, name), target);
}

template <class T>
T Get(const Json& object, std::string_view name, T fallback = {})
{
    ReadMember(object, name, fallback);
    return fallback;
}

template <class T>
bool Read(const Json& value, std::optional<T>& target)
{
    std::optional<T> result = As<T>(value);
    if (!result)
        return false;
    target = std::move(result);
    return true;
}

template <class T>
bool Read(const Json& value, std::shared_ptr<T>& target)
{
    auto result = std::make_shared<T>();
    if (value.is_null() || !Read(value, *result))
        return false;
    target = std::move(result);
    return true;
}

template <class T>
bool Read(const Json& value, std::vector<T>& target)
{
    if (!value.is_array())
        return false;
    target.clear();
    for (const Json& item : value)
    {
        if (std::optional<T> result = As<T>(item))
            target.push_back(std::move(*result));
    }
    return true;
}

template <class T>
bool Read(const Json& value, OrderedMap<std::string, T>& target)
{
    if (!value.is_object())
        return false;
    target.clear();
    for (auto member = value.begin(); member != value.end(); ++member)
    {
        if (std::optional<T> result = As<T>(member.value()))
            target.emplace(member.key(), std::move(*result));
    }
    return true;
}

} // namespace pelmora::json
