#pragma once

#include "engine/scene/Templates.h"
#include "foundation/collections/IPoolable.h"

#include <stdexcept>

namespace pelmora
{

/// Hands out views that are built from one template, and takes them back. T is a component and an `IPoolable`,
/// which shows and hides itself.
template <class T>
class ViewPool
{
public:
    /// Makes `initialCount` views at once, and `initialGroupCount` more whenever it runs dry.
    ViewPool(int initialCount, int initialGroupCount, Node& container, Template<T> create)
        : _initialGroupCount(initialGroupCount), _container(container), _create(std::move(create))
    {
        Resize(initialCount);
    }

    /// The views that are out.
    const std::vector<Ref<T>>& Active() const { return _active; }

    /// A view that the pool does not keep.
    T& CreateOne()
    {
        T& view = _create(*_container);
        view.OnCreate();
        return view;
    }

    /// Adds that many free views.
    void Resize(int count)
    {
        for (int i = 0; i < count; ++i)
            _pool.push_back(CreateOne());
    }

    /// The view that has been free for longest. Throws when there is none and the pool may not grow.
    T& Spawn()
    {
        std::erase(_pool, nullptr);
        if (_pool.empty())
            Resize(_initialGroupCount);
        T& view = *_pool.at(0);
        _pool.erase(_pool.begin());
        _active.push_back(view);
        view.OnSpawn();
        return view;
    }

    void Despawn(T& view)
    {
        std::erase(_active, &view);
        if (std::find(_pool.begin(), _pool.end(), &view) == _pool.end())
            _pool.push_back(view);
        if (view.GetNode().Parent() != _container.Get())
            view.GetNode().SetParentInPlace(*_container);
        view.OnDespawn();
    }

    void DespawnAll()
    {
        for (const Ref<T>& view : std::exchange(_active, {}))
        {
            if (view)
                Despawn(*view);
        }
    }

private:
    int _initialGroupCount;
    Ref<Node> _container;
    Template<T> _create;
    std::vector<Ref<T>> _pool;
    std::vector<Ref<T>> _active;
};

} // namespace pelmora
