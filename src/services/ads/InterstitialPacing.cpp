/*
 * Decides whether an interstitial may show by comparing the time since the last stamp with a
 * pause. Stamp writes either the placement's own entry or the shared one, and Refusal reads it
 * back through LastTime.
 */
#include "services/ads/InterstitialPacing.h"

#include <fmt/core.h>

#include <cmath>

namespace pelmora
{

namespace
{

constexpr char SharedStamp[] = "";

std::optional<std::string> RefuseWithin(float seconds, DateTime since, const char* what)
{
    const TimeSpan passed = DateTime::UtcNow() - since;
    // A pause of 30.9 counts as 30: exactly 30 seconds still refuses, 30.1 passes.
    if (passed > TimeSpan::FromSeconds(std::trunc(seconds)))
        return std::nullopt;
    return fmt::format("{}: {}\nCurrent deltatime: {}", what, seconds, passed.TotalSeconds());
}

} // namespace

void InterstitialPacing::SetOwnInterval(const std::string& placement, float seconds, TimeSource sessionStart)
{
    _ownIntervals[placement] = seconds;
    _sessionStart = std::move(sessionStart);
}

void InterstitialPacing::Stamp(const std::string& placement)
{
    _stamps[_ownIntervals.contains(placement) ? placement : SharedStamp] = DateTime::UtcNow();
}

std::optional<std::string> InterstitialPacing::Refusal(const std::string& placement) const
{
    // The start delay holds for placements with their own interval too.
    if (auto refusal = RefuseWithin(startDelay, lastRequestTime, "Start interstitial delay"))
        return refusal;
    const auto own = _ownIntervals.find(placement);
    return RefuseWithin(own != _ownIntervals.end() ? own->second : interval, LastTime(placement),
                        "Interstitial interval");
}

DateTime InterstitialPacing::LastTime(const std::string& placement) const
{
    if (_stamps.contains(placement))
        return _stamps.at(placement);
    // A placement with its own interval but no stamp yet counts from the last shared one.
    if (_stamps.contains(SharedStamp))
        return _stamps.at(SharedStamp);
    if (_ownIntervals.contains(placement) && _sessionStart)
        return _sessionStart().ToUniversalTime();
    return DateTime::MinValue();
}

} // namespace pelmora
