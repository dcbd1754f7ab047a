/*
 * Tells the time from one `State` behind a mutex. Readers copy the whole state under the lock and
 * compute from the copy, so the values they combine belong together. The time of day is the
 * virtual or the system's time plus whatever was skipped; `SecondsSinceStart` leaves the skipped
 * time out.
 */
#include "engine/core/Clock.h"

#include "engine/core/Statics.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace pelmora
{
namespace
{

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

struct State
{
    std::chrono::steady_clock::time_point launch = std::chrono::steady_clock::now();
    std::optional<DateTime> virtualStart;
    TimeSpan advanced;
    TimeSpan skipped;
    std::optional<TimeSpan> utcOffset;
};

std::mutex mutex;
State state;

const StaticReset reset([] {
    std::scoped_lock lock(mutex);
    // A new `State` reads the steady clock again, so the seconds since start count from here.
    state = {};
});

State Snapshot()
{
    std::scoped_lock lock(mutex);
    return state;
}

DateTime SystemNow()
{
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

TimeSpan SystemUtcOffset(DateTime utc)
{
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    // `tm_gmtoff` is the offset in force at that instant, daylight saving included. An instant
    // that cannot be converted counts as UTC.
    return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(local.tm_gmtoff) : TimeSpan::Zero();
}

} // namespace

DateTime Clock::UtcNow()
{
    const State clock = Snapshot();
    return (clock.virtualStart ? *clock.virtualStart + clock.advanced : SystemNow()) + clock.skipped;
}

DateTime Clock::Now()
{
    return UtcNow().ToLocalTime();
}

double Clock::SecondsSinceStart()
{
    const State clock = Snapshot();
    if (clock.virtualStart)
        return clock.advanced.TotalSeconds();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - clock.launch).count();
}

double Clock::ThreadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

TimeSpan Clock::UtcOffset(DateTime utc)
{
    const std::optional<TimeSpan> fixed = Snapshot().utcOffset;
    return fixed ? *fixed : SystemUtcOffset(utc);
}

void Clock::UseVirtual(DateTime now)
{
    // Converted before locking: for a local time this calls `UtcOffset`, which takes the same
    // mutex, and a `std::mutex` must not be locked twice by one thread.
    const DateTime utc = now.ToUniversalTime();
    std::scoped_lock lock(mutex);
    // What has been advanced is taken off here because `UtcNow` adds it again. Set to 12:00 after
    // 30 seconds of advance, the start is 11:59:30, and `SecondsSinceStart` goes on from 30.
    state.virtualStart = utc - state.advanced;
    state.skipped = {};
}

bool Clock::IsVirtual()
{
    return Snapshot().virtualStart.has_value();
}

void Clock::Advance(TimeSpan span)
{
    std::scoped_lock lock(mutex);
    if (state.virtualStart)
        state.advanced += span;
}

void Clock::Skip(TimeSpan span)
{
    // Read before locking, because `UtcNow` takes the mutex itself.
    const DateTime now = UtcNow();
    std::scoped_lock lock(mutex);
    // By way of a date, which stops at the ends of the calendar.
    state.skipped += (now + span) - now;
}

void Clock::UseUtcOffset(TimeSpan offset)
{
    std::scoped_lock lock(mutex);
    state.utcOffset = offset;
}

} // namespace pelmora
