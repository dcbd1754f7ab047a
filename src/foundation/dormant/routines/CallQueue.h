#pragma once

#include <deque>
#include <utility>

namespace pelmora::detail
{

/// What the two callers share: groups that wait to be run one after another.
template <class Group>
class CallQueue
{
public:
    /// Whether it runs by itself, whenever there is something to run.
    bool AutoCall;

    /// A group that is running finishes.
    void ClearQueue() { _queueCalls.clear(); }

protected:
    explicit CallQueue(bool autoCall) : AutoCall(autoCall) {}

    /// Empty when the queue has been cleared meanwhile.
    Group TakeNext()
    {
        if (_queueCalls.empty())
            return {};
        Group next = std::move(_queueCalls.front());
        _queueCalls.pop_front();
        return next;
    }

    std::deque<Group> _queueCalls;
    bool _active = false;
};

} // namespace pelmora::detail
