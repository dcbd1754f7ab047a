/*
 * Stands in for the app services and their analytics on the desktop. The check answers that the
 * services are available, while analytics entries go to an outbox once collection has been
 * switched on. The two classes share no state, so nothing here makes analytics wait for the check.
 */
#include "platform/services/AppServices.h"

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "platform/Outbox.h"

namespace pelmora::platform
{

namespace
{

/// Its stand-ins are built in, so nothing can be missing.
class DesktopAppServices : public AppServices
{
public:
    void SetLogLevel(LogLevel level) override { _logLevel = level; }

    Task<DependencyStatus> CheckAndFixDependencies() override
    {
        // The level decides about the log line alone; the status is the same at either level.
        if (_logLevel == LogLevel::Info)
            Log::Info("app services are ready");
        co_return DependencyStatus::Available;
    }

private:
    LogLevel _logLevel = LogLevel::Info;
};

class DesktopAppAnalytics : public AppAnalytics
{
public:
    void SetCollectionEnabled(bool enabled) override { _isCollecting = enabled; }
    // Works with collection off too, and leaves that switch as it is.
    void ResetData() override { _outbox.Clear(); }

    void SetUserProperty(std::string_view name, std::string_view value) override
    {
        if (_isCollecting)
            _outbox.Append({{"property", name}, {"value", value}});
    }

    void LogEvent(std::string_view name, const Parameters& parameters) override
    {
        if (!_isCollecting)
            return;
        Json table = Json::object();
        // The visit turns whichever type the variant holds into JSON of that kind, so 3 stays a
        // number and "3" a text. A key given twice keeps its last value.
        for (const auto& [key, value] : parameters)
            table[key] = std::visit([](const auto& typed) { return Json(typed); }, value);
        _outbox.Append({{"event", name}, {"parameters", table}});
    }

private:
    Outbox _outbox{"analytics"};
    // What comes before collection is enabled is dropped, not queued.
    bool _isCollecting = false;
};

} // namespace

std::shared_ptr<AppServices> AppServices::CreateDesktop()
{
    return std::make_shared<DesktopAppServices>();
}

std::shared_ptr<AppAnalytics> AppAnalytics::CreateDesktop()
{
    return std::make_shared<DesktopAppAnalytics>();
}

} // namespace pelmora::platform
