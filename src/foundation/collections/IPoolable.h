#pragma once

namespace pelmora
{

/// A view that a `ViewPool` can hand out.
class IPoolable
{
public:
    virtual ~IPoolable() = default;

    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
    /// Once, right after the pool has made it.
    virtual void OnCreate() = 0;
};

} // namespace pelmora
