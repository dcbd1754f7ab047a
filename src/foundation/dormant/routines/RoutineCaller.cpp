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
    _queueCalls.back().push_back(std::move(routine));
    if (AutoCall)
        _host->StartRoutine(StartCall());
    return *this;
}

Routine RoutineCaller::StartCall()
{
    while (!_active && !_queueCalls.empty())
    {
        _active = true;
        co_await NextFrame();
        std::vector<RoutineHandle> running;
        for (Routine& routine : TakeNext())
            running.push_back(_host->StartRoutine(std::move(routine)));
        co_await Until([&running] { return std::ranges::none_of(running, &RoutineHandle::IsRunning); });
        _active = false;
        if (!AutoCall)
            break;
    }
}

} // namespace pelmora
