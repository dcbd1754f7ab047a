#pragma once

#include "foundation/routines/FrameUpdater.h"

namespace pelmora
{

/// Tells its subscribers of the hardware back key, unless someone has stopped it.
class BackButton : public IFrameUpdatable
{
public:
    /// Made, and ticked, from its first use on.
    static BackButton& Instance();

    Event<> OnBack;

    /// Counted: each `Disable` needs its `Enable`.
    void Disable() { ++_stoppers; }
    void Enable() { _stoppers = std::max(_stoppers - 1, 0); }
    void EnableAndClear() { _stoppers = 0; }

    void Tick() override;

private:
    int _stoppers = 0;
};

} // namespace pelmora
