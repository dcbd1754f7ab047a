#pragma once

#include "engine/core/Cancellation.h"
#include "engine/core/Types.h"

#include <chrono>
#include <functional>
#include <memory>

namespace pelmora
{

/// The queue through which everything comes back to the main thread.
namespace MainThread
{

/// Runs `action` at the start of the next frame. Safe on any thread.
void Post(Callback action);

/// Runs what has been posted so far, in the order in which the work was asked for.
void RunPosted();

/// Drops what has been posted, and the results of every job that is still in flight.
void DiscardPosted();

/// Blocks until something is posted or `patience` has passed; returns at once when something waits already.
void WaitForPosted(std::chrono::milliseconds patience);

/// Calls `wake` on the posting thread after each post, so that a loop asleep on something else can wake. It must
/// not post. Empty for none.
void OnPosted(std::function<void()> wake);

} // namespace MainThread

/// Stands for one piece of file, network or worker work while it is in flight. It is made on the main thread,
/// and ends on any thread by `Finish` or by its destructor.
class BackgroundJob
{
public:
    BackgroundJob();
    BackgroundJob(BackgroundJob&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    ~BackgroundJob() { Finish(nullptr); }

    /// Ends the job and runs `onMainThread` at the start of the next frame.
    void Finish(Callback onMainThread);

    /// Says that the job has heard from another party that it waits on, one that may stall: a server in the middle
    /// of an answer. From then on `WaitForAll` gives up on the job once it has heard nothing for the patience. Until
    /// the first call the job is waited for until it ends, as work on this machine always does, and as a request does
    /// by its own limits. Safe on any thread.
    void Heard();

    /// Blocks until every job has ended, apart from those that have heard from their party and then been waited for,
    /// over all calls, for `patience` without hearing more. With this before each frame, a run repeats whatever the
    /// threads do, and however fast they are.
    static void WaitForAll(std::chrono::milliseconds patience);

private:
    std::uint64_t _id;
};

/// The worker threads. Game code uses `RunOnWorker` of Task.h.
namespace Workers
{

void Run(Callback work);

/// Frees `value` on a worker. Freeing a large container of shared records takes milliseconds, and the records are
/// plain data, so that those it holds last may end there too.
template <class T>
void Release(T value)
{
    Run([held = std::make_shared<T>(std::move(value))]() mutable { held.reset(); });
}

/// Blocks until no work is queued or running.
void Drain();

/// For quitting: drops the queued work, cancels the running work's `Leaving` token, and waits up to `patience`
/// for it to end. Work that still runs after that is left behind, and its results are never delivered.
/// Returns whether every worker is idle.
bool Abandon(std::chrono::milliseconds patience);

/// Whether this thread is one of the workers.
bool IsWorker();

/// Cancelled once the running work has been abandoned. Long work on a worker checks it; elsewhere it is never
/// cancelled.
CancellationToken Leaving();

} // namespace Workers

} // namespace pelmora
