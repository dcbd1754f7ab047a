#pragma once

#include "engine/core/Coroutines.h"

#include <optional>

namespace pelmora
{

/// A coroutine that is stepped by frames. It does nothing until a `RoutineRunner` starts it or another coroutine
/// awaits it; then it runs at once up to its first wait. It ends with its host and with the object it is a method of.
class [[nodiscard]] Routine
{
public:
    struct promise_type : detail::PromiseBase
    {
        template <class... Args>
        promise_type(Args&... args) : PromiseBase(std::make_shared<detail::Outcome>())
        {
            AdoptOwner(args...);
        }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        void return_void() {}
    };

    /// An empty routine, which has nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_frame); }

    bool await_ready() const { return !_frame; }
    void await_resume() const;

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> caller)
    {
        return RunInside(caller.promise().strand);
    }

private:
    friend class RoutineRunner;

    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}
    std::shared_ptr<detail::Strand> Launch();
    /// Returns whether the caller has to wait.
    bool RunInside(std::shared_ptr<detail::Strand> caller);

    std::coroutine_handle<promise_type> _frame;
    std::shared_ptr<detail::Outcome> _outcome;
};

/// A started routine. It can be stopped or awaited; an empty or finished handle is harmless.
class RoutineHandle
{
public:
    bool IsRunning() const;
    /// A routine that stops itself goes on up to its next wait.
    void Stop();

    detail::OutcomeAwaiter operator co_await() const { return detail::OutcomeAwaiter(_outcome.lock()); }

private:
    friend class RoutineRunner;

    std::weak_ptr<detail::Strand> _strand;
    std::weak_ptr<detail::Outcome> _outcome;
};

/// A host of routines, which end with it. Every component is one; a plain class can hold one or derive from it.
class RoutineRunner
{
public:
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { _routines.reset(); }

private:
    std::optional<Object> _routines;
};

} // namespace pelmora
