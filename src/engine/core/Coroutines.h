#pragma once

#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

#include <coroutine>

namespace pelmora
{

namespace detail
{

/// How a task or a routine ended, shared by everyone who waits for it.
class Outcome
{
public:
    virtual ~Outcome();

    bool IsDone() const { return _done; }
    bool HasFailed() const { return _error != nullptr; }
    void Fail(std::exception_ptr error) { _error = std::move(error); }
    /// Marks it done and runs the continuations.
    void Settle();
    /// Runs `continuation` when it is done; at once if it is already.
    void WhenDone(Callback continuation);
    void RethrowFailure();

private:
    bool _done = false;
    bool _failureSeen = false;
    std::exception_ptr _error;
    std::vector<Callback> _continuations;
};

/// One started coroutine. It is resumed only while its object, its host and the routine that awaits it all live;
/// otherwise its frame is destroyed at the end of the frame.
struct Strand
{
    bool IsAlive() const;
    void Resume();

    std::coroutine_handle<> frame;
    Owner self;
    Owner host;
    std::shared_ptr<Strand> caller;
    bool stopped = false;
};

/// What the promises of tasks and routines share. A coroutine that is a method of an `Object`, or whose first
/// parameter is a reference to one, belongs to that object.
class PromiseBase
{
public:
    explicit PromiseBase(std::shared_ptr<Outcome> result) : outcome(std::move(result)) {}
    ~PromiseBase();

    template <class First, class... Rest>
    void AdoptOwner(First& first, Rest&...)
    {
        if constexpr (std::is_convertible_v<First*, const Object*>)
            strand->self = Owner(&first);
    }
    void AdoptOwner() {}

    /// Hands the frame to the scheduler, which destroys it if it is abandoned.
    void Launch(std::coroutine_handle<> frame);

    struct FinalAwaiter : std::suspend_always
    {
        void await_suspend(std::coroutine_handle<> frame) const noexcept;
        PromiseBase* promise;
    };

    FinalAwaiter final_suspend() noexcept { return {{}, this}; }
    void unhandled_exception() { outcome->Fail(std::current_exception()); }

    std::shared_ptr<Strand> strand = std::make_shared<Strand>();
    std::shared_ptr<Outcome> outcome;
};

/// Suspends a coroutine until an outcome is done.
class OutcomeAwaiter
{
public:
    explicit OutcomeAwaiter(std::shared_ptr<Outcome> outcome) : _outcome(std::move(outcome)) {}

    bool await_ready() const { return !_outcome || _outcome->IsDone(); }
    void await_resume() const {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        _outcome->WhenDone([strand = waiter.promise().strand] { strand->Resume(); });
    }

protected:
    std::shared_ptr<Outcome> _outcome;
};

} // namespace detail

/// Something that a routine or a task awaits across frames. Waiters resume in the order in which they began to wait.
class [[nodiscard]] Wait
{
public:
    enum class Kind
    {
        LaterFrame,
        UnlessAlreadyOver,
        EndOfFrame
    };

    Wait(Kind kind, std::function<bool()> isOver) : _kind(kind), _isOver(std::move(isOver)) {}

    bool await_ready() const { return _kind == Kind::UnlessAlreadyOver && _isOver(); }
    void await_resume() const {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        Enqueue(waiter.promise().strand);
    }

private:
    void Enqueue(std::shared_ptr<detail::Strand> strand) const;

    Kind _kind;
    std::function<bool()> _isOver;
};

Wait NextFrame();
/// Game time; at least one frame.
Wait Seconds(double seconds);
/// Tests the condition at once and then once a frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);
/// After this frame's layout, before its drawing.
Wait EndOfFrame();

/// The frame loop's side of routines and tasks.
namespace Coroutines
{

void ResumeWaiters();
void ResumeAtEndOfFrame();
/// Destroys the frames of coroutines that were stopped or lost their owner.
void DestroyAbandoned();
/// Ends every coroutine without resuming any.
void DestroyAll();

} // namespace Coroutines

} // namespace pelmora
