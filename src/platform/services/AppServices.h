#pragma once

#include "engine/core/Task.h"

#include <variant>

namespace pelmora::platform
{

/// The core of the app services, which has to be ready before their other parts are used.
class AppServices
{
public:
    enum class LogLevel
    {
        Info,
        Error
    };

    enum class DependencyStatus
    {
        Available,
        UnavailableOther
    };

    static std::shared_ptr<AppServices> CreateDesktop();
    virtual ~AppServices() = default;

    virtual void SetLogLevel(LogLevel level) = 0;
    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
};

/// The analytics of the app services. The desktop writes to Outbox/analytics.jsonl while collection is on.
class AppAnalytics
{
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    static std::shared_ptr<AppAnalytics> CreateDesktop();
    virtual ~AppAnalytics() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
    /// Forgets everything that was collected.
    virtual void ResetData() = 0;
};

} // namespace pelmora::platform
