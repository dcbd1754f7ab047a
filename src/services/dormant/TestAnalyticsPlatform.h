#pragma once

#include "services/analytics/AnalyticsTypes.h"

namespace pelmora
{

/// A plainer kind of analytics back-end than `IAnalytics`.
class AnalyticsPlatform
{
public:
    virtual ~AnalyticsPlatform() = default;

    virtual void Init() = 0;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SendEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

/// Writes events that have parameters to the log.
class TestAnalyticsPlatform : public AnalyticsPlatform
{
public:
    void Init() override {}
    void SendEvent(const std::string&) override {}
    void SendEvent(const std::string& name, const AnalyticsParameters& parameters) override;
};

} // namespace pelmora
