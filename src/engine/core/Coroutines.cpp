/*
 * Runs coroutines from the frame loop. `Launch` registers a strand, a `Wait` puts it into one of
 * two queues, and the loop resumes those whose wait is over. An `Outcome` carries the end of a
 * coroutine to whoever awaits it. When a frame is destroyed, its promise clears `strand->frame`,
 * which is how the queues and the list learn that it is gone. Nothing here takes a lock, so it
 * must all stay on one thread.
 */
#include "engine/core/Coroutines.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace pelmora
{
namespace
{

struct Waiter
{
    // Holding the strand instead of the bare handle lets a coroutine that was destroyed while
    // waiting be skipped.
    std::shared_ptr<detail::Strand> strand;
    // When empty, only the frame number counts.
    std::function<bool()> isOver;
    std::int64_t firstFrame;
};

std::vector<std::shared_ptr<detail::Strand>> strands;
std::vector<Waiter> frameWaiters;
std::vector<Waiter> endOfFrameWaiters;

bool IsDue(const Waiter& waiter)
{
    if (Time::Frame() < waiter.firstFrame)
        return false;
    // A condition that throws ends its own coroutine, not the whole queue: the strand is stopped,
    // and `DestroyAbandoned` destroys its frame.
    try
    {
        return !waiter.isOver || waiter.isOver();
    }
    catch (...)
    {
        Log::CurrentException("Wait");
        waiter.strand->stopped = true;
        return false;
    }
}

void ResumeDue(std::vector<Waiter>& queue)
{
    std::vector<Waiter> stillWaiting;
    // The queue is emptied first, because a resumed coroutine may wait again and push into it.
    // Such a new wait is not looked at before the next call.
    for (Waiter& waiter : std::exchange(queue, {}))
    {
        if (!waiter.strand->IsAlive())
            continue;
        if (IsDue(waiter))
            waiter.strand->Resume();
        else
            stillWaiting.push_back(std::move(waiter));
    }
    // Older waiters go in front of those added during the loop, which keeps the order.
    queue.insert(queue.begin(), std::move_iterator(stillWaiting.begin()), std::move_iterator(stillWaiting.end()));
}

} // namespace

namespace detail
{

Outcome::~Outcome()
{
    // A failure that `RethrowFailure` never passed on is logged as a last resort.
    if (!_error || _failureSeen)
        return;
    try
    {
        std::rethrow_exception(_error);
    }
    catch (const Cancelled&)
    {}
    catch (...)
    {
        Log::CurrentException("Task");
    }
}

void Outcome::Settle()
{
    // Set before the continuations run, so that a `WhenDone` called from one of them runs at once
    // instead of joining a list that is already spent.
    _done = true;
    for (Callback& continuation : std::exchange(_continuations, {}))
        Log::Contain("Task", continuation);
}

void Outcome::WhenDone(Callback continuation)
{
    if (_done)
        continuation();
    else
        _continuations.push_back(std::move(continuation));
}

void Outcome::RethrowFailure()
{
    _failureSeen = true;
    if (_error)
        std::rethrow_exception(_error);
}

bool Strand::IsAlive() const
{
    // The test climbs the chain of callers, so stopping an outer routine also ends those it
    // awaits.
    return frame && !stopped && self.IsAlive() && host.IsAlive() && (!caller || caller->IsAlive());
}

void Strand::Resume()
{
    if (IsAlive())
        frame.resume();
}

PromiseBase::~PromiseBase()
{
    strand->frame = nullptr;
    // An outcome that is still here means that the coroutine never reached its final suspension;
    // whoever waits for it learns that it was cancelled.
    if (outcome)
    {
        outcome->Fail(std::make_exception_ptr(Cancelled()));
        outcome->Settle();
    }
}

void PromiseBase::Launch(std::coroutine_handle<> frame)
{
    strand->frame = frame;
    strands.push_back(strand);
}

void PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<> frame) const noexcept
{
    // `destroy` frees the promise and this awaiter with it, so the outcome is moved to the stack
    // first and nothing of either is touched afterwards.
    const auto finished = std::move(promise->outcome);
    frame.destroy();
    finished->Settle();
}

} // namespace detail

void Wait::Enqueue(std::shared_ptr<detail::Strand> strand) const
{
    // A wait for the end of frame 7 is due in frame 7; the others are due from frame 8, even if
    // they begin while the queue is being resumed.
    if (_kind == Kind::EndOfFrame)
        endOfFrameWaiters.push_back({std::move(strand), _isOver, Time::Frame()});
    else
        frameWaiters.push_back({std::move(strand), _isOver, Time::Frame() + 1});
}

Wait NextFrame()
{
    return {Wait::Kind::LaterFrame, nullptr};
}

Wait Seconds(double seconds)
{
    // Thirty frames of 1/60 s must count as half a second, whatever the rounding.
    constexpr double Tolerance = 1e-5;
    // The end is fixed when `Seconds` is called, not when its result is awaited.
    return {Wait::Kind::LaterFrame, [end = Time::Now() + seconds - Tolerance] { return Time::Now() >= end; }};
}

Wait Until(std::function<bool()> condition)
{
    return {Wait::Kind::UnlessAlreadyOver, std::move(condition)};
}

Wait While(std::function<bool()> condition)
{
    return Until([condition = std::move(condition)] { return !condition(); });
}

Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame, nullptr};
}

void Coroutines::ResumeWaiters()
{
    ResumeDue(frameWaiters);
}

void Coroutines::ResumeAtEndOfFrame()
{
    ResumeDue(endOfFrameWaiters);
}

void Coroutines::DestroyAbandoned()
{
    // By index: whoever awaited an abandoned task is told so, and may start more.
    for (size_t i = 0; i < strands.size(); ++i)
    {
        // The pointer is copied, because destroying a frame may add to `strands` and move its
        // elements.
        if (const auto strand = strands[i]; strand->frame && !strand->IsAlive())
            strand->frame.destroy();
    }
    // Coroutines that finished by themselves have no frame either and are dropped here too.
    std::erase_if(strands, [](const auto& strand) { return !strand->frame; });
}

void Coroutines::DestroyAll()
{
    // Repeated because destroying one coroutine may start others, which are stopped in the next
    // round.
    while (!strands.empty())
    {
        for (const auto& strand : strands)
            strand->stopped = true;
        DestroyAbandoned();
    }
    frameWaiters.clear();
    endOfFrameWaiters.clear();
}

} // namespace pelmora
