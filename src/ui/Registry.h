#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace pelmora
{

/// Every living object of a kind, in the order of adding. An object leaves it simply by ending.
template <class T>
class Registry
{
public:
    void Add(T& item)
    {
        // Sweeping only when the list would grow keeps adding cheap, with thousands of labels too.
        if (_items.size() == _items.capacity())
            std::erase_if(_items, [](const Ref<T>& held) { return !held; });
        _items.push_back(item);
    }

    void ForEach(void (T::*method)()) const
    {
        for (const Ref<T>& item : std::vector(_items))
        {
            if (item)
                ((*item).*method)();
        }
    }

    void Clear() { _items.clear(); }

private:
    std::vector<Ref<T>> _items;
};

} // namespace pelmora
