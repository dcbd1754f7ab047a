#pragma once

#include "engine/core/Coroutines.h"
#include "engine/core/Threads.h"

#include <optional>
#include <stdexcept>

namespace pelmora
{

namespace detail
{

template <class T>
struct TaskState : Outcome
{
    std::optional<T> value;
};

template <>
struct TaskState<void> : Outcome
{};

template <class T>
struct TaskPromise : PromiseBase
{
    using PromiseBase::PromiseBase;
    void return_value(T value) { static_cast<TaskState<T>&>(*outcome).value.emplace(std::move(value)); }
};

template <>
struct TaskPromise<void> : PromiseBase
{
    using PromiseBase::PromiseBase;
    void return_void() {}
};

} // namespace detail

/// Work with a result. It runs at once up to its first wait, always continues on the main thread, and goes on
/// whether or not anyone keeps it. A task that is a method of an `Object` ends with that object.
/// Any number of waiters may await it, and each gets a copy of the result. A failure that nobody awaits is logged.
///
/// g++ 12 destroys some temporaries of a `co_await` expression twice. Give a task a name before awaiting it when
/// its arguments include a lambda that owns something, or a braced aggregate.
template <class T = void>
class Task
{
    using State = detail::TaskState<T>;

public:
    struct promise_type : detail::TaskPromise<T>
    {
        template <class... Args>
        promise_type(Args&... args) : detail::TaskPromise<T>(std::make_shared<State>())
        {
            this->AdoptOwner(args...);
        }

        Task get_return_object()
        {
            this->Launch(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(std::static_pointer_cast<State>(this->outcome));
        }

        std::suspend_never initial_suspend() noexcept { return {}; }
    };

    /// An empty handle, to be assigned later.
    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    explicit operator bool() const { return _state != nullptr; }
    bool IsDone() const { return !_state || _state->IsDone(); }

    /// The result of a finished task; throws what the task threw.
    T Result() const
    {
        if (!_state || !_state->IsDone())
            throw std::logic_error("asked an unfinished task for its result");
        _state->RethrowFailure();
        if constexpr (!std::is_void_v<T>)
            return *_state->value;
    }

    /// Calls `handler` with the result if the task succeeds while `owner` lives; at once if it already has.
    template <class Self, class Handler>
    void Then(Self owner, Handler handler) const
    {
        _state->WhenDone([state = _state.get(), owner, life = Owner(owner), handler = std::move(handler)]() mutable {
            if (!life.IsAlive() || state->HasFailed())
                return;
            if constexpr (std::is_void_v<T>)
                detail::InvokeHandler(owner, handler);
            else
                detail::InvokeHandler(owner, handler, std::as_const(*state->value));
        });
    }

    auto operator co_await() const
    {
        struct Awaiter : detail::OutcomeAwaiter
        {
            using OutcomeAwaiter::OutcomeAwaiter;
            T await_resume() const { return Task(std::static_pointer_cast<State>(this->_outcome)).Result(); }
        };
        return Awaiter(_state);
    }

private:
    std::shared_ptr<State> _state;
};

/// A task that is finished by hand, on the main thread. Copies stand for the same task; only the first end counts.
template <class T = void>
class TaskSource
{
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    template <class... Value>
    void Complete(Value&&... value) const
    {
        const auto state = _state;
        if (state->IsDone())
            return;
        if constexpr (!std::is_void_v<T>)
            state->value.emplace(std::forward<Value>(value)...);
        state->Settle();
    }

    void Fail(std::exception_ptr error) const
    {
        const auto state = _state;
        if (state->IsDone())
            return;
        state->Fail(std::move(error));
        state->Settle();
    }

private:
    std::shared_ptr<detail::TaskState<T>> _state = std::make_shared<detail::TaskState<T>>();
};

/// Runs `work` on a worker thread; the task ends in a later frame. `work` must own what it uses: capture by value,
/// never `this`.
template <class Work, class T = std::invoke_result_t<Work&>>
Task<T> RunOnWorker(Work work)
{
    TaskSource<T> source;
    Task<T> task = source.GetTask();
    Workers::Run(
        [source = std::move(source), work = std::move(work), job = std::make_shared<BackgroundJob>()]() mutable {
            // The source is moved on, so that the task's state is never released on the worker.
            std::exception_ptr error;
            try
            {
                if constexpr (std::is_void_v<T>)
                {
                    work();
                    return job->Finish([source = std::move(source)] { source.Complete(); });
                }
                else
                {
                    auto value = std::make_shared<T>(work());
                    return job->Finish([source = std::move(source), value] { source.Complete(std::move(*value)); });
                }
            }
            catch (...)
            {
                error = std::current_exception();
            }
            // Handed over once the handler has let go of the exception, so that the worker keeps no hold on it
            // while the main thread reads it.
            job->Finish([source = std::move(source), error = std::move(error)] { source.Fail(error); });
        });
    return task;
}

} // namespace pelmora
