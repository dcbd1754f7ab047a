#pragma once

#include <algorithm>
#include <functional>
#include <vector>

/// Filtering, mapping and sorting that return whole collections.
namespace pelmora::MyLinq
{

/// The items that pass the test. Null pointers never do.
template <class T, class Test>
std::vector<T> MyWhere(std::vector<T> items, Test passes)
{
    if constexpr (requires(T item) { *item; })
        std::erase_if(items, std::logical_not());
    std::erase_if(items, std::not_fn(passes));
    return items;
}

/// The entries whose key and value pass the test.
template <class Table, class Test, class = typename Table::mapped_type>
Table MyWhere(const Table& table, Test passes)
{
    Table kept;
    for (const auto& [key, value] : table)
    {
        if (passes(key, value))
            kept.emplace(key, value);
    }
    return kept;
}

template <class T, class Mapping>
auto MySelect(const std::vector<T>& items, Mapping map)
{
    std::vector<std::decay_t<std::invoke_result_t<Mapping, const T&>>> mapped;
    std::ranges::transform(items, std::back_inserter(mapped), map);
    return mapped;
}

/// In place, largest first.
inline std::vector<int>& MyBubbleSort(std::vector<int>& numbers)
{
    std::ranges::sort(numbers, std::greater());
    return numbers;
}

/// In place, smallest first; equal items keep their order.
template <class T>
std::vector<T>& MyOrderBy(std::vector<T>& items)
{
    std::stable_sort(items.begin(), items.end());
    return items;
}

} // namespace pelmora::MyLinq
