/*
 * Layers the waits on one another: the condition waits poll through `WaitTick`, which like
 * `WaitTime` rests on `Delay` and its end time fixed at the start.
 */
#include "foundation/routines/TaskHelper.h"

#include "engine/core/Time.h"

#include <cmath>

namespace pelmora::TaskHelper
{

namespace
{

constexpr double TickMilliseconds = 16;

Task<> Delay(double milliseconds, CancellationToken token)
{
    const double end = Time::Now() + milliseconds / 1000;
    // Cancellation ends the polling too, so the throw below need not wait for the time to run out.
    co_await Until([&] { return token.IsCancelled() || Time::Now() >= end; });
    token.ThrowIfCancelled();
}

} // namespace

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token)
{
    while (!condition())
        co_await WaitTick(token);
}

Task<> WaitWhile(std::function<bool()> condition, CancellationToken token)
{
    return WaitUntil(std::not_fn(std::move(condition)), std::move(token));
}

Task<> WaitTick(CancellationToken token)
{
    return Delay(TickMilliseconds, std::move(token));
}

Task<> WaitTime(float seconds, CancellationToken token)
{
    // For zero or less the token is not looked at, so even a cancelled one does not throw.
    if (seconds > 0)
        co_await Delay(std::trunc(seconds * 1000), token);
}

} // namespace pelmora::TaskHelper
