#include "engine/core/Threads.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace pelmora
{
namespace
{

using SteadyClock = std::chrono::steady_clock;

/// How long a waiter sleeps at most before it counts the time again. It bounds how far it oversteps the patience,
/// and how much silence it counts for a job that heard from its party meanwhile.
constexpr std::chrono::milliseconds CountingSlice(50);

/// What `WaitForAll` knows of a job in flight.
struct Waited
{
    /// Only a job that has heard from its party can stall; until then it is waited for without a limit.
    bool heard = false;
    /// Since it last heard.
    SteadyClock::duration silence = SteadyClock::duration::zero();
};

/// Posted actions and jobs in flight share one numbering, which is the order of delivery.
struct Mailbox
{
    std::mutex mutex;
    std::condition_variable jobEnded;
    std::condition_variable anyPosted;
    std::function<void()> wake;
    std::uint64_t lastId = 0;
    std::map<std::uint64_t, Callback> posted;
    std::map<std::uint64_t, Waited> waitedByJob;
};

/// Never destroyed, because other threads may still finish jobs while the process exits.
Mailbox& TheMailbox()
{
    static auto& mailbox = *new Mailbox;
    return mailbox;
}

/// Under the mailbox's lock.
void Deliver(Mailbox& mailbox, std::uint64_t id, Callback action)
{
    mailbox.posted.emplace(id, std::move(action));
    mailbox.anyPosted.notify_all();
    if (mailbox.wake)
        mailbox.wake();
}

std::map<std::uint64_t, Callback> TakePosted()
{
    std::scoped_lock lock(TheMailbox().mutex);
    return std::exchange(TheMailbox().posted, {});
}

/// The token of the work that this thread is running.
thread_local CancellationToken runningWork;
thread_local bool isWorker = false;

/// Never destroyed, since work that a quit has left behind may still be running as the process exits.
class WorkerPool
{
public:
    WorkerPool()
    {
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
        for (unsigned i = 0; i < count; ++i)
            _threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
    }

    void Run(Callback work)
    {
        std::scoped_lock lock(_mutex);
        _queue.push_back(std::move(work));
        ++_unfinished;
        _queued.notify_one();
    }

    void Drain()
    {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _unfinished == 0; });
    }

    bool Abandon(std::chrono::milliseconds patience)
    {
        std::deque<Callback> dropped;
        std::unique_lock lock(_mutex);
        dropped.swap(_queue);
        _unfinished -= static_cast<int>(dropped.size());
        _leaving.Renew();
        const bool idle = _idle.wait_for(lock, patience, [this] { return _unfinished == 0; });
        // The dropped work ends here, on this thread, as if it had been cancelled before it began.
        lock.unlock();
        dropped.clear();
        return idle;
    }

private:
    void Serve(std::stop_token stop)
    {
        isWorker = true;
        std::unique_lock lock(_mutex);
        while (_queued.wait(lock, stop, [this] { return !_queue.empty(); }))
        {
            Callback work = std::move(_queue.front());
            _queue.pop_front();
            runningWork = _leaving.Token();
            lock.unlock();
            Log::Contain("Worker", [&] { CallOnce(work); });
            lock.lock();
            if (--_unfinished == 0)
                _idle.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _queued;
    std::condition_variable _idle;
    std::deque<Callback> _queue;
    int _unfinished = 0;
    CancellationSource _leaving;
    std::vector<std::jthread> _threads;
};

WorkerPool& ThePool()
{
    static auto& pool = *new WorkerPool;
    return pool;
}

} // namespace

void MainThread::Post(Callback action)
{
    Mailbox& mailbox = TheMailbox();
    std::scoped_lock lock(mailbox.mutex);
    Deliver(mailbox, ++mailbox.lastId, std::move(action));
}

void MainThread::RunPosted()
{
    for (auto& [id, action] : TakePosted())
        Log::Contain("MainThread", [&action = action] { CallOnce(action); });
}

void MainThread::DiscardPosted()
{
    {
        std::scoped_lock lock(TheMailbox().mutex);
        TheMailbox().waitedByJob.clear();
    }
    TakePosted();
}

void MainThread::WaitForPosted(std::chrono::milliseconds patience)
{
    Mailbox& mailbox = TheMailbox();
    std::unique_lock lock(mailbox.mutex);
    mailbox.anyPosted.wait_for(lock, patience, [&mailbox] { return !mailbox.posted.empty(); });
}

void MainThread::OnPosted(std::function<void()> wake)
{
    std::scoped_lock lock(TheMailbox().mutex);
    TheMailbox().wake = std::move(wake);
}

BackgroundJob::BackgroundJob()
{
    Mailbox& mailbox = TheMailbox();
    std::scoped_lock lock(mailbox.mutex);
    _id = ++mailbox.lastId;
    mailbox.waitedByJob.emplace(_id, Waited{});
}

void BackgroundJob::Finish(Callback onMainThread)
{
    const std::uint64_t id = std::exchange(_id, 0);
    if (id == 0)
        return;

    Mailbox& mailbox = TheMailbox();
    std::scoped_lock lock(mailbox.mutex);
    if (mailbox.waitedByJob.erase(id) && onMainThread)
        Deliver(mailbox, id, std::move(onMainThread));
    mailbox.jobEnded.notify_all();
}

void BackgroundJob::Heard()
{
    Mailbox& mailbox = TheMailbox();
    std::scoped_lock lock(mailbox.mutex);
    if (const auto job = mailbox.waitedByJob.find(_id); job != mailbox.waitedByJob.end())
        job->second = {.heard = true};
}

void BackgroundJob::WaitForAll(std::chrono::milliseconds patience)
{
    Mailbox& mailbox = TheMailbox();
    const auto isWaitedFor = [patience](const auto& job) { return !job.second.heard || job.second.silence < patience; };
    std::unique_lock lock(mailbox.mutex);
    while (std::ranges::any_of(mailbox.waitedByJob, isWaitedFor))
    {
        const auto start = SteadyClock::now();
        mailbox.jobEnded.wait_for(lock, CountingSlice);
        const auto elapsed = SteadyClock::now() - start;
        for (auto& [id, job] : mailbox.waitedByJob)
            job.silence += job.heard ? elapsed : SteadyClock::duration::zero();
    }
}

void Workers::Run(Callback work)
{
    ThePool().Run(std::move(work));
}

void Workers::Drain()
{
    ThePool().Drain();
}

bool Workers::Abandon(std::chrono::milliseconds patience)
{
    return ThePool().Abandon(patience);
}

bool Workers::IsWorker()
{
    return isWorker;
}

CancellationToken Workers::Leaving()
{
    return runningWork;
}

} // namespace pelmora
