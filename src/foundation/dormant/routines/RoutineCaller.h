#pragma once

#include "engine/scene/Component.h"
#include "foundation/dormant/routines/CallQueue.h"

namespace pelmora
{

/// Runs groups of routines on a host, one group after another; the routines of a group run side by side.
class RoutineCaller : public Object, public detail::CallQueue
{
public:
    struct Call
    {
        std::vector<Routine> Actions;
        /// How many of the group's routines are still running.
        int CountActive = 0;
    };

    RoutineCaller(Component& host, bool autoCall) : CallQueue(autoCall), _host(host) {}

    /// Opens a new group.
    RoutineCaller& Append(Routine routine);
    /// Adds to the last group, if there is one.
    RoutineCaller& Join(Routine routine);
    /// Runs the next group, or all of them with `AutoCall`.
    Routine StartCall();
    /// A group that is running finishes.
    void ClearQueue() { _queueCalls.clear(); }

private:
    Routine RunCounted(Routine routine, std::shared_ptr<Call> call);

    Ref<Component> _host;
    std::deque<Call> _queueCalls;
};

} // namespace pelmora
