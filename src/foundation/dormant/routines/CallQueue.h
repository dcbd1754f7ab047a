#pragma once

#include <deque>
#include <utility>

namespace pelmora::detail
{

/// What the two callers share: whether they run by themselves, and taking the next of the groups that wait.
class CallQueue
{
public:
    /// Whether it runs by itself, whenever there is something to run.
    bool AutoCall;

protected:
    explicit CallQueue(bool autoCall) : AutoCall(autoCall) {}

    /// Empty when the queue has been cleared meanwhile.
    template <class Group>
    static Group TakeNext(std::deque<Group>& queue)
    {
        if (queue.empty())
            return {};
        Group next = std::move(queue.front());
        queue.pop_front();
        return next;
    }

    bool _active = false;
};

} // namespace pelmora::detail
