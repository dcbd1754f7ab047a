#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace pelmora
{

/// Finds items of a list that its owner keeps by their hashes: one open-addressing table of positions in that list,
/// each beside its item's hash. A lookup looks at an item only when the hashes match, and growing never looks at
/// the items at all, so a large list costs a few cache misses a lookup instead of one a node.
class FlatIndex
{
public:
    static constexpr std::uint32_t None = UINT32_MAX;

    /// The first position with this hash of which `matches` holds, or `None`.
    template <class Matches>
    std::uint32_t Find(std::size_t hash, Matches matches) const
    {
        if (_slots.empty())
            return None;
        for (std::size_t i = Home(hash);; i = Next(i))
        {
            const Slot& slot = _slots[i];
            if (slot.position == None)
                return None;
            if (slot.hash == hash && matches(slot.position))
                return slot.position;
        }
    }

    /// The owner makes sure that no entry of an equal item is held already.
    void Add(std::size_t hash, std::uint32_t position)
    {
        if ((_count + 1) * 10 > _slots.size() * 7)
            Grow(std::max<std::size_t>(16, _slots.size() * 2));
        Place({hash, position});
        ++_count;
    }

    /// Does nothing when there is no such entry.
    void Remove(std::size_t hash, std::uint32_t position)
    {
        if (_slots.empty())
            return;
        std::size_t hole = Home(hash);
        while (_slots[hole].position != position)
        {
            if (_slots[hole].position == None)
                return;
            hole = Next(hole);
        }
        // Each entry after the hole that may sit in it moves back, so that no probe ends at the hole too early.
        for (std::size_t i = Next(hole); _slots[i].position != None; i = Next(i))
        {
            const std::size_t home = Home(_slots[i].hash);
            const bool mayMove = hole <= i ? (home <= hole || home > i) : (home <= hole && home > i);
            if (mayMove)
            {
                _slots[hole] = _slots[i];
                hole = i;
            }
        }
        _slots[hole] = {};
        --_count;
    }

    /// Moves every position from `first` on by `offset`, after the list has gained or lost an item before them.
    void Shift(std::uint32_t first, int offset)
    {
        for (Slot& slot : _slots)
        {
            if (slot.position != None && slot.position >= first)
                slot.position = static_cast<std::uint32_t>(static_cast<std::int64_t>(slot.position) + offset);
        }
    }

    void Reserve(std::size_t count)
    {
        const std::size_t wanted = std::bit_ceil(count * 10 / 7 + 1);
        if (wanted > _slots.size())
            Grow(std::max<std::size_t>(16, wanted));
    }

    void Clear()
    {
        _slots.clear();
        _count = 0;
    }

private:
    struct Slot
    {
        std::size_t hash = 0;
        std::uint32_t position = None;
    };

    /// Spreads the hash over the table, since some hashes are small numbers in a row.
    std::size_t Home(std::size_t hash) const
    {
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> _shift);
    }

    std::size_t Next(std::size_t i) const { return (i + 1) & (_slots.size() - 1); }

    void Place(Slot entry)
    {
        std::size_t i = Home(entry.hash);
        while (_slots[i].position != None)
            i = Next(i);
        _slots[i] = entry;
    }

    void Grow(std::size_t size)
    {
        std::vector<Slot> old(size);
        old.swap(_slots);
        _shift = 64 - std::countr_zero(size);
        for (const Slot& slot : old)
        {
            if (slot.position != None)
                Place(slot);
        }
    }

    std::vector<Slot> _slots;
    std::size_t _count = 0;
    int _shift = 64;
};

} // namespace pelmora
