#pragma once

#include "engine/core/FlatIndex.h"

#include <functional>
#include <utility>

namespace pelmora
{

/// A map that keeps its entries in one vector in the order of adding, found through a `FlatIndex`. Entries are
/// never removed one by one, only all at once.
template <class Key, class Value, class Hash = std::hash<Key>>
class FlatMap
{
public:
    using Entry = std::pair<Key, Value>;

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    /// Null when the key is absent.
    const Value* Find(const Key& key) const
    {
        const std::uint32_t position = PositionOf(Hash()(key), key);
        return position == FlatIndex::None ? nullptr : &_entries[position].second;
    }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// Adds an empty value when the key is absent.
    Value& operator[](const Key& key)
    {
        const std::size_t hash = Hash()(key);
        std::uint32_t position = PositionOf(hash, key);
        if (position == FlatIndex::None)
        {
            position = static_cast<std::uint32_t>(_entries.size());
            _entries.emplace_back(key, Value());
            _index.Add(hash, position);
        }
        return _entries[position].second;
    }

    /// A key that is held already keeps its value. Gives whether it was added.
    bool Emplace(Key key, Value value)
    {
        const std::size_t hash = Hash()(key);
        if (PositionOf(hash, key) != FlatIndex::None)
            return false;
        _index.Add(hash, static_cast<std::uint32_t>(_entries.size()));
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    void Reserve(std::size_t count)
    {
        _entries.reserve(count);
        _index.Reserve(count);
    }

    void Clear()
    {
        _entries.clear();
        _index.Clear();
    }

private:
    std::uint32_t PositionOf(std::size_t hash, const Key& key) const
    {
        return _index.Find(hash, [&](std::uint32_t position) { return _entries[position].first == key; });
    }

    std::vector<Entry> _entries;
    FlatIndex _index;
};

} // namespace pelmora
