/*
 * Starts the platform's app services in a routine and announces when they are ready. Code that
 * needs them checks `IsInitialized` and otherwise waits for `OnInitialized`, which is not raised
 * again for late subscribers.
 */
#include "content/remote/AppServicesManager.h"

#include "app/MainManager.h"
#include "foundation/utilities/DateTimeExtensions.h"
#include "platform/Platform.h"
#include "platform/services/AppServices.h"
#include "services/analytics/AnalyticsController.h"

namespace pelmora
{

namespace
{

using platform::AppServices;

bool isInitialized = false;

const StaticReset reset([] {
    isInitialized = false;
    AppServicesManager::OnInitialized.Clear();
});

Routine Start()
{
    co_await NextFrame();
    AppServices& services = platform::Use<AppServices>();
    services.SetLogLevel(AppServices::LogLevel::Error);
    const AppServices::DependencyStatus status = co_await services.CheckAndFixDependencies();
    // Without its dependencies the start ends here: the flag stays false and the event is not
    // raised.
    if (status != AppServices::DependencyStatus::Available)
        co_return;

    auto& analytics = platform::Use<platform::AppAnalytics>();
    analytics.SetCollectionEnabled(true);
    if (AnalyticsController::SessionNumber() == 0)
        analytics.SetUserProperty("custom_install_date",
                                  std::to_string(DateTimeExtensions::TotalSeconds(DateTime::UtcNow())));

    // Set before the event, so that handlers already find `IsInitialized` true.
    isInitialized = true;
    AppServicesManager::OnInitialized.Raise();
}

} // namespace

void AppServicesManager::Initialize()
{
    MainManager::RoutineHost().StartRoutine(Start());
}

bool AppServicesManager::IsInitialized()
{
    return isInitialized;
}

} // namespace pelmora
