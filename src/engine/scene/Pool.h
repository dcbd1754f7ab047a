/*
 * Hands out components from a stack of spares and creates one when the stack is empty. An item
 * moves between `_spare` and `_spawned`, and both hold references that turn null when it is
 * destroyed elsewhere.
 */
#pragma once

#include "engine/scene/Templates.h"

#include <algorithm>

namespace pelmora
{

/// Keeps spare components for reuse. Spares wait, inactive, under the pool's home node; whoever takes one
/// moves it where it belongs.
template <class T>
class Pool
{
public:
    Pool(Node& home, Template<T> create, int initialSize = 0) : _home(home), _create(std::move(create))
    {
        for (int i = 0; i < initialSize; ++i)
            Park(_create(home));
    }

    virtual ~Pool() = default;

    T& Spawn()
    {
        // Destroyed spares go first, so that the emptiness test and `back()` see living ones.
        std::erase(_spare, nullptr);
        if (_spare.empty())
            Park(_create(*_home));
        T& item = *_spare.back();
        _spare.pop_back();
        _spawned.push_back(item);
        item.GetNode().SetActive(true);
        OnSpawned(item);
        return item;
    }

    /// Returning an item twice is once.
    void Despawn(T& item)
    {
        // An item that is already back, or was never spawned here, erases nothing and stops here.
        if (std::erase(_spawned, &item) == 0)
            return;
        OnDespawned(item);
        Park(item);
    }

    void DespawnAll()
    {
        // A copy, since `Despawn` erases from the list.
        for (const Ref<T>& item : std::vector(_spawned))
        {
            if (item)
                Despawn(*item);
        }
        std::erase(_spawned, nullptr);
    }

    size_t SpawnedCount() const { return _spawned.size(); }
    size_t SpareCount() const { return _spare.size(); }

protected:
    virtual void OnSpawned(T&) {}
    virtual void OnDespawned(T&) {}

private:
    void Park(T& item)
    {
        item.GetNode().SetActive(false);
        // Once the home is gone, the item stays where it is, inactive.
        if (_home)
            item.GetNode().SetParent(*_home);
        _spare.push_back(item);
    }

    Ref<Node> _home;
    Template<T> _create;
    std::vector<Ref<T>> _spare;
    std::vector<Ref<T>> _spawned;
};

} // namespace pelmora
