#pragma once

#include <cmath>
#include <vector>

namespace pelmora::ArrayExtensions
{

/// The largest square that the items fill, row by row. The rest are dropped.
template <class T>
std::vector<std::vector<T>> ConvertToSquareArray(const std::vector<T>& items)
{
    const auto side = static_cast<size_t>(std::sqrt(items.size()));
    std::vector<std::vector<T>> rows;
    for (size_t row = 0; row < side; ++row)
        rows.emplace_back(items.begin() + row * side, items.begin() + (row + 1) * side);
    return rows;
}

/// The rows one after another, whatever their lengths.
template <class T>
std::vector<T> ConvertSquareArrayToOneDimensionArray(const std::vector<std::vector<T>>& rows)
{
    std::vector<T> items;
    for (const std::vector<T>& row : rows)
        items.insert(items.end(), row.begin(), row.end());
    return items;
}

} // namespace pelmora::ArrayExtensions
