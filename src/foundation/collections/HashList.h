#pragma once

#include "engine/core/FlatIndex.h"

#include <algorithm>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <vector>

namespace pelmora
{

/// What makes two items of a `HashList` the same: their own hash and equality.
template <class T>
struct ItemIdentity
{
    size_t operator()(const T& item) const { return std::hash<T>()(item); }
    bool operator()(const T& a, const T& b) const { return a == b; }
};

/// Shared records are compared by what they hold, through `==` and either `GetHashCode()` or `std::hash`.
template <class Record>
struct ItemIdentity<std::shared_ptr<Record>>
{
    size_t operator()(const std::shared_ptr<Record>& item) const
    {
        if constexpr (requires { item->GetHashCode(); })
            return item ? item->GetHashCode() : 0;
        else
            return item ? std::hash<std::remove_const_t<Record>>()(*item) : 0;
    }

    bool operator()(const std::shared_ptr<Record>& a, const std::shared_ptr<Record>& b) const
    {
        return a == b || (a && b && *a == *b);
    }
};

/// A list without duplicates: it keeps the order of adding and answers `Contains` and `IndexOf` in constant time.
template <class T, class Identity = ItemIdentity<T>>
class HashList
{
public:
    using value_type = T;

    /// Throws at its next step when the list has changed, where a vector's iterator would dangle.
    class Iterator
    {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        Iterator() = default;
        Iterator(const HashList& list, size_t index) : _owner(&list), _index(index), _version(list._version) {}

        const T& operator*() const { return _owner->_list.at(_index); }
        const T* operator->() const { return &**this; }
        bool operator==(const Iterator& other) const { return _index == other._index; }

        Iterator& operator++()
        {
            if (_version != _owner->_version)
                throw std::logic_error("a list changed while it was being walked");
            ++_index;
            return *this;
        }

        Iterator operator++(int)
        {
            const Iterator before = *this;
            ++*this;
            return before;
        }

    private:
        const HashList* _owner = nullptr;
        size_t _index = 0;
        unsigned _version = 0;
    };

    HashList() = default;
    HashList(std::initializer_list<T> items)
    {
        for (const T& item : items)
            Add(item);
    }

    /// The first of equal items keeps its place.
    template <class Items>
    explicit HashList(const Items& items)
    {
        for (const auto& item : items)
            Add(item);
    }

    int Count() const { return static_cast<int>(_list.size()); }
    size_t size() const { return _list.size(); }
    bool empty() const { return _list.empty(); }
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, _list.size()}; }

    /// Throws when there is no such position.
    const T& Item(int index) const { return _list.at(index); }
    const T& operator[](int index) const { return Item(index); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// -1 when it is absent.
    int IndexOf(const T& item) const
    {
        const std::uint32_t position =
            _index.Find(Identity()(item), [&](std::uint32_t held) { return Identity()(_list[held], item); });
        return position == FlatIndex::None ? -1 : static_cast<int>(position);
    }

    template <class Predicate>
    T FirstOrDefault(Predicate matches) const
    {
        const auto found = std::ranges::find_if(_list, matches);
        return found == _list.end() ? T{} : *found;
    }

    std::vector<T> ToList() const { return _list; }
    std::vector<T> ToArray() const { return _list; }
    const std::vector<T>& GetOriginalList() const { return _list; }

    /// An item that is held already keeps its place.
    void Add(T item) { Insert(Count(), std::move(item)); }

    /// Makes room for that many items, so that filling a large list does not grow it step by step.
    void Reserve(size_t count)
    {
        _list.reserve(count);
        _index.Reserve(count);
    }

    void Insert(int index, T item)
    {
        if (index < 0 || index > Count())
            throw std::out_of_range("inserted outside a list");
        if (Contains(item))
            return;
        if (index < Count())
            _index.Shift(static_cast<std::uint32_t>(index), 1);
        _index.Add(Identity()(item), static_cast<std::uint32_t>(index));
        _list.insert(_list.begin() + index, std::move(item));
        ++_version;
    }

    bool Remove(const T& item)
    {
        const int index = IndexOf(item);
        RemoveAt(index);
        return index >= 0;
    }

    /// Does nothing when there is no such position.
    void RemoveAt(int index)
    {
        if (index < 0 || index >= Count())
            return;
        _index.Remove(Identity()(_list[index]), static_cast<std::uint32_t>(index));
        _list.erase(_list.begin() + index);
        _index.Shift(static_cast<std::uint32_t>(index) + 1, -1);
        ++_version;
    }

    /// Trades contents with `other`. A walk of either list that is under way throws at its next step.
    void Swap(HashList& other)
    {
        std::swap(_list, other._list);
        std::swap(_index, other._index);
        ++_version;
        ++other._version;
    }

    void Clear()
    {
        _index.Clear();
        _list.clear();
        ++_version;
    }

private:
    std::vector<T> _list;
    FlatIndex _index;
    unsigned _version = 0;
};

} // namespace pelmora
