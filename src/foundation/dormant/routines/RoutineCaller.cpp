/*
 * Runs queued groups of routines on the host, with `_active` keeping a second StartCall from
 * taking a group while one runs. A shared count tells the loop when the group has finished:
 * RunCounted lowers it after its routine ends.
 */
#include "foundation/dormant/routines/RoutineCaller.h"

namespace pelmora
{

RoutineCaller& RoutineCaller::Append(Routine routine)
{
    if (routine)
        _queueCalls.emplace_back();
    return Join(std::move(routine));
}

RoutineCaller& RoutineCaller::Join(Routine routine)
{
    if (!routine)
        return *this;
    if (_queueCalls.empty())
        _queueCalls.emplace_back();
    _queueCalls.back().Actions.push_back(std::move(routine));
    if (AutoCall)
        _host->StartRoutine(StartCall());
    return *this;
}

Routine RoutineCaller::StartCall()
{
    while (!_active && !_queueCalls.empty())
    {
        _active = true;
        // Routines joined before the next frame still land in this group, which has not left the
        // queue yet.
        co_await NextFrame();
        // Shared with the routines of the group, which may outlive this one if it is stopped.
        const auto call = std::make_shared<Call>(TakeNext(_queueCalls));
        // Set before the first start, since a routine that ends at once lowers the count straight
        // away.
        call->CountActive = static_cast<int>(call->Actions.size());
        for (Routine& routine : call->Actions)
            _host->StartRoutine(RunCounted(std::move(routine), call));
        co_await While([&call] { return call->CountActive > 0; });
        _active = false;
        if (!AutoCall)
            break;
    }
}

Routine RoutineCaller::RunCounted(Routine routine, std::shared_ptr<Call> call)
{
    co_await routine;
    --call->CountActive;
}

} // namespace pelmora
