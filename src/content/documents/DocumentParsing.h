#pragma once

#include "engine/io/Json.h"

#include <algorithm>

/// What the documents' sources share.
namespace pelmora::documents
{

/// Reads a text whose top level is the list or table itself. After false `target` is as it was.
template <class T>
bool ParseInto(std::string_view text, T& target)
{
    const std::optional<Json> value = json::Parse(text);
    return value && json::Read(*value, target);
}

/// The same, keeping only the first `maxItems` records. Gives whether it read the text, and sets `cut` when records
/// were left out.
template <class T>
bool ParseFirst(std::string_view text, std::size_t maxItems, T& target, bool& cut)
{
    const json::Prefix prefix = json::ParseFirst(text, maxItems);
    if (!prefix.value || !json::Read(*prefix.value, target))
        return false;
    cut = prefix.cut;
    return true;
}

/// The same for a document whose version is its timestamp.
template <class Document, class T>
bool ParseStamped(std::string_view text, Document& document, T& target)
{
    if (!ParseInto(text, target))
        return false;
    document.Version = document.Timestamp;
    return true;
}

/// A stored document may hold null where a record belongs, and no reader should have to test for that.
template <class Record>
void DropNulls(std::vector<std::shared_ptr<Record>>& records)
{
    if (std::ranges::find(records, nullptr) != records.end())
        std::erase(records, nullptr);
}

template <class Record>
void DropNulls(OrderedMap<std::string, std::shared_ptr<Record>>& records)
{
    for (auto entry = records.begin(); entry != records.end();)
        entry = entry->second ? std::next(entry) : records.erase(entry);
}

/// Records of equal rank keep their order.
template <class Record, class Rank>
void SortBy(OrderedMap<std::string, std::shared_ptr<Record>>& records, Rank rank)
{
    std::vector<std::pair<std::string, std::shared_ptr<Record>>> entries(records.begin(), records.end());
    std::ranges::stable_sort(entries, {}, [&](const auto& entry) { return std::invoke(rank, *entry.second); });
    records.clear();
    for (auto& [key, record] : entries)
        records.emplace(key, std::move(record));
}

} // namespace pelmora::documents
