#pragma once

#include "foundation/routines/PersistentSingletone.h"

namespace pelmora
{

class IFrameUpdatable : public virtual Object
{
public:
    virtual void Tick() = 0;
};

/// Gives plain objects a call in every frame, in the order in which they were added.
class FrameUpdater : public PersistentSingletone<FrameUpdater>
{
public:
    /// An item that is added during a pass is ticked in that pass.
    void Add(IFrameUpdatable* item);
    /// Removes its first occurrence.
    void Remove(const IFrameUpdatable* item);

protected:
    void Update() override;

private:
    std::vector<Ref<IFrameUpdatable>> _updateList;
};

} // namespace pelmora
