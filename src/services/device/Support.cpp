/*
 * Builds a `mailto:` link whose body carries a report on the device, the app and the session, and
 * has the system open it. Sending needs no instance; `Initialize` only makes one available through
 * `Instance`.
 */
#include "services/device/Support.h"

#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "services/analytics/AnalyticsController.h"
#include "services/device/AndroidNativeHelper.h"
#include "services/links/LinkSettings.h"

#include <fmt/core.h>

namespace pelmora
{

namespace
{

Ref<Support> instance;

// Asks the package manager about the app's own package; the 0 requests no extra details.
int BuildNumber()
{
    const platform::AndroidObject activity = AndroidNativeHelper::Activity();
    const platform::AndroidObject packages = activity.Call("getPackageManager").AsObject();
    return packages.Call("getPackageInfo", {activity.Call("getPackageName"), 0}).AsObject().Get("versionCode").AsInt();
}

std::string Body()
{
    const platform::Device& device = platform::Use<platform::Device>();
    const AnalyticsController* analytics = AnalyticsController::Instance();
    // The line breaks at the start leave the player room to write above the report. Version 1.4
    // with build 27 appears as `1.4(27)`, and without analytics the session line stays blank.
    return fmt::format("\n\n\n\n\n"
                       "------DO NOT DELETE------\n"
                       "UTC Time: {}\n"
                       "OS: {}\n"
                       "Device Type: {}\n"
                       "Device Model: {}\n"
                       "Device ID: {}\n"
                       "App Version: {}({})\n"
                       "Session id: {}\n"
                       "-------------------------",
                       Clock::UtcNow().ToString(), device.operatingSystem, device.type, device.model, device.UniqueId(),
                       device.appVersion, BuildNumber(), analytics ? analytics->SessionID() : "");
}

} // namespace

Support* Support::Instance()
{
    return instance.Get();
}

void Support::Initialize()
{
    instance = *this;
}

void Support::SendEmail()
{
    const LinkSettings settings = LinkSettings::Load();
    // Subject and body are encoded because a bare `&` or line break would upset the link: an `&`
    // in the product name becomes `%26` and no longer starts a new field.
    platform::Use<platform::Device>().OpenUrl(fmt::format("mailto:{}?subject={}&body={}", settings.SupportAddress,
                                                          Text::PercentEncode(settings.ProductName),
                                                          Text::PercentEncode(Body())));
}

} // namespace pelmora
