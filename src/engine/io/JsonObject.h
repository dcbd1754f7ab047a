#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelmora
{

/// The members of a JSON object, walked in the order in which they were added. A large object also keeps a hash
/// table of positions, so that reading one with n members costs n lookups of constant time instead of n squared.
/// Only what the JSON library asks of its object type is here; it treats this like its own ordered map.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class JsonObject
{
    static_assert(std::is_same_v<Key, std::string>, "members are named by texts");

public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<const Key, T>;
    using Container = std::vector<value_type, Allocator>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using key_compare = std::equal_to<>;

    JsonObject() = default;
    JsonObject(std::initializer_list<value_type> entries) : JsonObject(entries.begin(), entries.end()) {}

    template <class It>
    JsonObject(It first, It last)
    {
        insert(first, last);
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    const_iterator cbegin() const { return _entries.cbegin(); }
    const_iterator cend() const { return _entries.cend(); }
    size_type size() const { return _entries.size(); }
    size_type max_size() const { return _entries.max_size(); }
    size_type capacity() const { return _entries.capacity(); }
    bool empty() const { return _entries.empty(); }

    void clear()
    {
        _entries.clear();
        _slots.clear();
    }

    friend bool operator==(const JsonObject& a, const JsonObject& b) { return a._entries == b._entries; }
    friend auto operator<=>(const JsonObject& a, const JsonObject& b) { return a._entries <=> b._entries; }

    iterator find(std::string_view key) { return begin() + static_cast<std::ptrdiff_t>(Position(key)); }
    const_iterator find(std::string_view key) const { return begin() + static_cast<std::ptrdiff_t>(Position(key)); }
    size_type count(std::string_view key) const { return Position(key) == size() ? 0 : 1; }

    T& at(std::string_view key) { return _entries.at(Position(key)).second; }
    const T& at(std::string_view key) const { return _entries.at(Position(key)).second; }
    const T& operator[](std::string_view key) const { return at(key); }

    template <class K>
    T& operator[](K&& key)
    {
        return emplace(std::forward<K>(key)).first->second;
    }

    /// Adds a member unless one of that name is there already; `arguments` make its value.
    template <class K, class... Args>
    std::pair<iterator, bool> emplace(K&& key, Args&&... arguments)
    {
        const std::string_view name = key;
        if (const size_type position = Position(name); position != size())
            return {begin() + static_cast<std::ptrdiff_t>(position), false};
        _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                              std::forward_as_tuple(std::forward<Args>(arguments)...));
        Indexed(size() - 1);
        return {std::prev(end()), true};
    }

    std::pair<iterator, bool> insert(value_type&& entry) { return emplace(entry.first, std::move(entry.second)); }
    std::pair<iterator, bool> insert(const value_type& entry) { return emplace(entry.first, entry.second); }

    template <class It>
    void insert(It first, It last)
    {
        for (; first != last; ++first)
            emplace(first->first, first->second);
    }

    template <class K>
    requires std::convertible_to<const K&, std::string_view> size_type erase(const K& key)
    {
        const iterator entry = find(key);
        if (entry == end())
            return 0;
        erase(entry);
        return 1;
    }

    iterator erase(const_iterator entry) { return erase(entry, std::next(entry)); }

    /// Takes time in the size of the whole object, since the names cannot be moved.
    iterator erase(const_iterator first, const_iterator last)
    {
        const auto offset = first - cbegin();
        Container kept(_entries.get_allocator());
        kept.reserve(size() - static_cast<size_type>(last - first));
        for (auto entry = _entries.begin(); entry != _entries.end(); ++entry)
        {
            if (entry < first || entry >= last)
                kept.emplace_back(std::move(*entry));
        }
        _entries.swap(kept);
        Reindex();
        return begin() + offset;
    }

private:
    /// A smaller object is searched along its members, which is as quick and keeps it small.
    static constexpr size_type IndexFrom = 12;

    static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

    /// The member's position, or `size()`.
    size_type Position(std::string_view key) const
    {
        if (_slots.empty())
        {
            for (size_type position = 0; position < size(); ++position)
            {
                if (_entries[position].first == key)
                    return position;
            }
            return size();
        }
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t slot = Hash(key) & mask; _slots[slot] != 0; slot = (slot + 1) & mask)
        {
            const size_type position = _slots[slot] - 1;
            if (_entries[position].first == key)
                return position;
        }
        return size();
    }

    void Indexed(size_type position)
    {
        if (_slots.empty() ? size() >= IndexFrom : size() * 2 > _slots.size())
            return Reindex();
        if (!_slots.empty())
            Place(position);
    }

    void Reindex()
    {
        _slots.clear();
        if (size() < IndexFrom)
            return;
        _slots.assign(std::bit_ceil(size() * 4), 0);
        for (size_type position = 0; position < size(); ++position)
            Place(position);
    }

    void Place(size_type position)
    {
        const std::size_t mask = _slots.size() - 1;
        std::size_t slot = Hash(_entries[position].first) & mask;
        while (_slots[slot] != 0)
            slot = (slot + 1) & mask;
        _slots[slot] = static_cast<std::uint32_t>(position + 1);
    }

    Container _entries;
    /// Positions plus one, by hash with linear probing; zero is a free slot. Empty while the object is small.
    std::vector<std::uint32_t> _slots;
};

} // namespace pelmora
