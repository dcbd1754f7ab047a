#pragma once

#include "engine/core/DateTime.h"

#include <functional>
#include <map>
#include <optional>

namespace pelmora
{

/// Keeps interstitials apart. Placements share one pause, except those that have been given their own.
class InterstitialPacing
{
public:
    using TimeSource = std::function<DateTime()>;

    /// Seconds; fractions do not count.
    float interval = 30;
    /// Seconds after a request for ads in which none shows.
    float startDelay = 0;
    DateTime lastRequestTime;

    void SetOwnInterval(const std::string& placement, float seconds, TimeSource sessionStart);
    /// Starts the placement's pause now.
    void Stamp(const std::string& placement);
    /// Why no interstitial may show there now; empty if one may.
    std::optional<std::string> Refusal(const std::string& placement) const;

private:
    DateTime LastTime(const std::string& placement) const;

    std::map<std::string, float> _ownIntervals;
    std::map<std::string, DateTime> _stamps;
    TimeSource _sessionStart;
};

} // namespace pelmora
