/*
 * Fills the settings from one JSON asset, member by member.
 */
#include "services/analytics/backends/AnalyticsSettings.h"

#include "engine/io/Json.h"
#include "engine/io/Paths.h"

namespace pelmora
{

AnalyticsSettings AnalyticsSettings::Load()
{
    // A file that cannot be loaded is replaced by an empty JSON value, so loading still returns
    // settings, with their fields left empty.
    const Json file = json::Load(Paths::Assets() / "Configs/analytics.json").value_or(Json());
    AnalyticsSettings settings;
    json::ReadMember(file, "attributionAppToken", settings.AttributionAppToken);
    json::ReadMember(file, "attributionEventTokens", settings.AttributionEventTokens);
    json::ReadMember(file, "adRevenueSource", settings.AdRevenueSource);
    json::ReadMember(file, "adPlatformName", settings.AdPlatformName);
    return settings;
}

} // namespace pelmora
