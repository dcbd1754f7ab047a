#pragma once

#include "engine/core/Object.h"
#include "services/analytics/backends/AnalyticsSettings.h"
#include "services/analytics/backends/IAnalytics.h"

namespace pelmora
{

/// The attribution service, which gets a few milestones, all ad revenue and the device's push token.
class AttributionAnalytics : public IAnalytics, public virtual Object
{
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(Callback onDone) override;
    bool Receives(Analytics target) const override { return target != Analytics::Service; }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SendAdImpressionEvent(AdType type, const platform::LoadedAdRecord& ad) override;
    void Dispose();

private:
    void OnPushToken(const std::string& token);

    AnalyticsSettings _settings = AnalyticsSettings::Load();
    bool _isInitialized = false;
};

} // namespace pelmora
