#pragma once

#include "engine/core/Task.h"
#include "foundation/dormant/routines/CallQueue.h"

namespace pelmora
{

/// Runs groups of actions one group after another: on the main thread, or side by side on the workers.
/// Whatever an action throws is dropped.
class AsyncCaller : public Object, public detail::CallQueue
{
public:
    struct Call
    {
        bool MainThread = true;
        std::vector<Callback> actions;
    };

    std::deque<Call> QueueCalls;

    explicit AsyncCaller(bool autoCall) : CallQueue(autoCall) {}

    /// Opens a new group.
    AsyncCaller& Append(Callback action, bool mainThread);
    /// Adds to the last group if that is one for the workers, and opens a new one otherwise.
    AsyncCaller& Join(Callback action, bool mainThread);
    /// Runs the next group, or all of them with `AutoCall`.
    Task<> StartCall();
    /// A group that is running finishes.
    void ClearQueue() { QueueCalls.clear(); }

private:
    AsyncCaller& AddToLastGroup(Callback action);
};

} // namespace pelmora
