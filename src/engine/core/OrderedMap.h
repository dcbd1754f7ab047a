/*
 * Keeps the entries in a linked list, which fixes their order, and finds them through a sorted
 * index from key to list position. Lookups go through the index and come back as list iterators,
 * so the list's end stands for a missing key. Additions pass through `emplace` and removals touch
 * both containers, because each list node must have exactly one index entry.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pelmora
{

/// A map that is walked in the order in which its keys were added, and otherwise reads like `std::map`.
/// References and iterators stay valid until their own entry is erased.
template <class Key, class Value>
class OrderedMap
{
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { AddAll(entries); }
    // The index holds iterators into its own list, so a copy is built entry by entry. Copying the
    // two members would leave the new index pointing into `other`.
    OrderedMap(const OrderedMap& other) { AddAll(other); }
    OrderedMap(OrderedMap&&) = default;
    // The copy is complete before it is moved in, so assigning a map to itself works and a copy
    // that throws leaves this one unchanged.
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) = default;

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    // Order counts: the same entries added in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

    template <class K>
    iterator find(const K& key)
    {
        const auto found = _index.find(key);
        return found == _index.end() ? end() : found->second;
    }

    template <class K>
    const_iterator find(const K& key) const
    {
        const auto found = _index.find(key);
        return found == _index.end() ? end() : const_iterator(found->second);
    }

    bool contains(const auto& key) const { return _index.contains(key); }

    /// The key's value, or null.
    Value* TryGet(const auto& key) { return ValueAt(find(key)); }
    const Value* TryGet(const auto& key) const { return ValueAt(find(key)); }

    /// A copy of the key's value, or `fallback`.
    Value GetOr(const auto& key, Value fallback = {}) const
    {
        const Value* value = TryGet(key);
        return value ? *value : std::move(fallback);
    }

    // Throws `std::out_of_range` for a missing key, where `operator[]` adds a default value.
    Value& at(const Key& key) { return _index.at(key)->second; }
    const Value& at(const Key& key) const { return _index.at(key)->second; }
    Value& operator[](const Key& key) { return emplace(key).first->second; }

    /// Adds the entry unless the key is there already.
    template <class... Args>
    std::pair<iterator, bool> emplace(const Key& key, Args&&... args)
    {
        // The first key not less than `key`: if `key` is not less than it either, the two are
        // equal and the arguments go unused. Otherwise it is the hint that spares the index a
        // second search.
        const auto place = _index.lower_bound(key);
        if (place != _index.end() && !(key < place->first))
            return {place->second, false};
        const auto entry = _entries.emplace(end(), key, Value(std::forward<Args>(args)...));
        _index.emplace_hint(place, key, entry);
        return {entry, true};
    }

    /// A key that is there already keeps its place.
    void insert_or_assign(const Key& key, Value value) { (*this)[key] = std::move(value); }

    iterator erase(const_iterator entry)
    {
        // The index goes first, because the key is read from the list node that the next line
        // frees. `entry` must not be the end.
        _index.erase(entry->first);
        return _entries.erase(entry);
    }

    std::size_t erase(const Key& key)
    {
        const auto entry = find(key);
        if (entry == end())
            return 0;
        erase(entry);
        return 1;
    }

    void clear()
    {
        _index.clear();
        _entries.clear();
    }

    // These are copies, so a caller can walk them while adding to or erasing from the map.
    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        for (const auto& entry : _entries)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const
    {
        std::vector<Value> values;
        for (const auto& entry : _entries)
            values.push_back(entry.second);
        return values;
    }

private:
    void AddAll(const auto& entries)
    {
        for (const auto& [key, value] : entries)
            emplace(key, value);
    }

    auto* ValueAt(auto entry) const { return entry == _entries.end() ? nullptr : &entry->second; }

    std::list<value_type> _entries;
    // The transparent `std::less<>` lets `find` take any type comparable with `Key`, such as a
    // string view for string keys.
    std::map<Key, iterator, std::less<>> _index;
};

} // namespace pelmora
