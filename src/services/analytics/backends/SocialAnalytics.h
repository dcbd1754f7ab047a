#pragma once

#include "services/analytics/backends/IAnalytics.h"

namespace pelmora
{

/// The social network, which is only told that the app is in use and then logs by itself.
class SocialAnalytics : public IAnalytics
{
public:
    void Initialize(Callback onDone) override;
    bool Receives(Analytics) const override { return false; }
    void LogEvent(const std::string&, const AnalyticsParameters&) override {}
    void SendAdImpressionEvent(AdType, const platform::LoadedAdRecord&) override {}
};

} // namespace pelmora
