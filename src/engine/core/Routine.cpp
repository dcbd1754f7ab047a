/*
 * Hands a coroutine's frame from its `Routine` to a strand, which resumes it from then on. A
 * host's start and another coroutine's await both go through `Launch` and run the coroutine at
 * once.
 */
#include "engine/core/Routine.h"

namespace pelmora
{

Routine::Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept
{
    std::swap(_frame, other._frame);
    return *this;
}

Routine::~Routine()
{
    // Only a routine that was never launched still holds its frame here.
    if (_frame)
        _frame.destroy();
}

std::shared_ptr<detail::Strand> Routine::Launch()
{
    promise_type& promise = _frame.promise();
    promise.Launch(std::exchange(_frame, nullptr));
    _outcome = promise.outcome;
    return promise.strand;
}

bool Routine::RunInside(std::shared_ptr<detail::Strand> caller)
{
    const auto strand = Launch();
    strand->caller = caller;
    strand->Resume();
    // A routine that finished without waiting returns false, so the caller carries on without
    // suspending.
    if (_outcome->IsDone())
        return false;
    _outcome->WhenDone([caller] { caller->Resume(); });
    return true;
}

void Routine::await_resume() const
{
    // Awaiting an empty routine skips the launch and leaves no outcome.
    if (_outcome)
        _outcome->RethrowFailure();
}

bool RoutineHandle::IsRunning() const
{
    const auto strand = _strand.lock();
    return strand && strand->IsAlive();
}

void RoutineHandle::Stop()
{
    if (const auto strand = _strand.lock())
        strand->stopped = true;
}

RoutineHandle RoutineRunner::StartRoutine(Routine routine)
{
    RoutineHandle handle;
    if (!routine)
        return handle;
    if (!_routines)
        _routines.emplace();

    const auto strand = routine.Launch();
    // Set before `Resume`, which already runs the routine's code.
    strand->host = &*_routines;
    handle._strand = strand;
    handle._outcome = routine._outcome;
    strand->Resume();
    return handle;
}

} // namespace pelmora
