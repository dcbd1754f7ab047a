/*
 * Adapts the hub's events to the app services' analytics, which needs no start-up here, so
 * Initialize calls back at once.
 */
#pragma once

#include "services/analytics/backends/AnalyticsSettings.h"
#include "services/analytics/backends/IAnalytics.h"

namespace pelmora
{

/// The app services' analytics, where every event goes.
class ServiceAnalytics : public IAnalytics
{
public:
    void Initialize(Callback onDone) override { Call(onDone); }
    // Accepts Service and All; only events meant for Attribution alone are refused.
    bool Receives(Analytics target) const override { return target != Analytics::Attribution; }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SendAdImpressionEvent(AdType type, const platform::LoadedAdRecord& ad) override;

private:
    // Read once, when the object is built.
    std::string _adPlatformName = AnalyticsSettings::Load().AdPlatformName;
};

} // namespace pelmora
