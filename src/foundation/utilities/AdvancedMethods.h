#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Geometry.h"
#include "engine/core/Text.h"

#include <array>
#include <stdexcept>

/// Small helpers for tables, callbacks and conversions.
namespace pelmora::AdvancedMethods
{

/// The entry at that position of the table's order. Throws when there is none.
template <class Table>
const typename Table::value_type& ElementAt(const Table& table, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= table.size())
        throw std::out_of_range("a table has no entry at that position");
    return *std::next(table.begin(), index);
}

/// The key's position in the table's order; -1 when it is absent.
template <class Table, class Key>
int IndexOf(const Table& table, const Key& key)
{
    const auto found = table.find(key);
    return found == table.end() ? -1 : static_cast<int>(std::distance(table.begin(), found));
}

/// Calls a callback that may be empty.
template <class... Params, class... Args>
void SafeInvoke(const std::function<void(Params...)>& callback, Args&&... args)
{
    Call(callback, std::forward<Args>(args)...);
}

/// Reads a number, a boolean, a date or a text. After a failure `value` is empty.
template <class T>
bool TryConvertType(std::string_view input, T& value)
{
    std::optional<T> converted;
    if constexpr (std::same_as<T, bool>)
        converted = Text::ParseBool(input);
    else if constexpr (std::is_integral_v<T>)
    {
        if (const auto number = Text::ParseInt64(input); number && std::in_range<T>(*number))
            converted = static_cast<T>(*number);
    }
    else if constexpr (std::same_as<T, float>)
        converted = Text::ParseFloat(input);
    else if constexpr (std::same_as<T, double>)
        converted = Text::ParseDouble(input);
    else if constexpr (std::same_as<T, DateTime>)
        converted = DateTime::Parse(input);
    else if constexpr (std::same_as<T, std::string>)
        converted = input;
    value = converted.value_or(T{});
    return converted.has_value();
}

/// The same, and for an enumeration the value whose exact name or number is the text. The enumeration lists its
/// values in a function `EnumNames(T)` of its own namespace, which returns pairs of name and value.
template <class T>
bool TryConvert(std::string_view input, T& value)
{
    if constexpr (std::is_enum_v<T>)
    {
        for (const auto& [name, named] : EnumNames(T{}))
        {
            if (input == name || Text::ParseInt64(input) == static_cast<std::int64_t>(named))
            {
                value = named;
                return true;
            }
        }
    }
    return TryConvertType(input, value);
}

using Vector3 = std::array<float, 3>;

constexpr Vec2 ToVector2(Vector3 point)
{
    return {point[0], point[1]};
}

constexpr Vector3 ToVector3(Vec2 point)
{
    return {point.x, point.y, 0};
}

/// Tomorrow or later.
inline bool IsTomorrow(DateTime date)
{
    return date >= DateTime::Today().AddDays(1);
}

} // namespace pelmora::AdvancedMethods
