#pragma once

#include "engine/scene/Component.h"
#include "foundation/dormant/routines/CallQueue.h"

namespace pelmora
{

/// Runs groups of routines on a host, one group after another; the routines of a group run side by side.
class RoutineCaller : public Object, public detail::CallQueue<std::vector<Routine>>
{
public:
    RoutineCaller(Component& host, bool autoCall) : CallQueue(autoCall), _host(host) {}

    /// Opens a new group.
    RoutineCaller& Append(Routine routine);
    /// Adds to the last group, if there is one.
    RoutineCaller& Join(Routine routine);
    /// Runs the next group, or all of them with `AutoCall`.
    Routine StartCall();

private:
    Ref<Component> _host;
};

} // namespace pelmora
