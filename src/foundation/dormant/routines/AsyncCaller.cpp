/*
 * Queues groups of actions and runs them from a loop in StartCall, guarded by `_active`. Append
 * and Join fill the queue and, with AutoCall, also start the loop. A call made while a group is
 * active ends without taking one, as the running loop picks up what was added.
 */
#include "foundation/dormant/routines/AsyncCaller.h"

#include "foundation/routines/TaskHelper.h"

namespace pelmora
{

namespace
{

constexpr float SecondsBeforeGroup = 0.01f;

void RunQuietly(const Callback& action)
{
    try
    {
        action();
    }
    catch (...)
    {
        // One failed action must not hold up the queue.
    }
}

Task<> Run(AsyncCaller::Call group)
{
    std::vector<Task<>> jobs;
    for (const Callback& action : group.actions)
    {
        if (group.MainThread)
            RunQuietly(action);
        else
            jobs.push_back(RunOnWorker([action] { RunQuietly(action); }));
    }
    // The worker jobs were handed out before the first wait, so they can overlap; the next group
    // waits for the slowest.
    for (const Task<>& job : jobs)
        co_await job;
}

} // namespace

AsyncCaller& AsyncCaller::Append(Callback action, bool mainThread)
{
    if (!action)
        return *this;
    QueueCalls.push_back({mainThread, {}});
    return AddToLastGroup(std::move(action));
}

AsyncCaller& AsyncCaller::Join(Callback action, bool mainThread)
{
    if (action && !QueueCalls.empty() && !QueueCalls.back().MainThread)
        return AddToLastGroup(std::move(action));
    return Append(std::move(action), mainThread);
}

AsyncCaller& AsyncCaller::AddToLastGroup(Callback action)
{
    QueueCalls.back().actions.push_back(std::move(action));
    if (AutoCall)
        StartCall();
    return *this;
}

Task<> AsyncCaller::StartCall()
{
    while (!_active && !QueueCalls.empty())
    {
        _active = true;
        // The group stays in the queue during this wait, so actions joined meanwhile still run
        // with it.
        co_await TaskHelper::WaitTime(SecondsBeforeGroup);
        const Task<> running = Run(TakeNext(QueueCalls));
        co_await running;
        _active = false;
        if (!AutoCall)
            break;
    }
}

} // namespace pelmora
