/*
 * Reads the ad account's settings and the unit ids of each platform from a JSON file into one
 * struct.
 */
#include "services/ads/AdMediationKeys.h"

#include "engine/io/Json.h"
#include "engine/io/Paths.h"

namespace pelmora
{

namespace
{

// Expects file to be an object, which Load has checked. A platform without a section yields a null
// Json as its units.
AdMediationKeys::Config ReadUnits(const Json& file, const char* platform)
{
    const Json units = file.value(platform, Json());
    AdMediationKeys::Config config;
    json::ReadMember(units, "banner", config.Banner);
    json::ReadMember(units, "inter", config.Inter);
    json::ReadMember(units, "rewarded", config.Rewarded);
    return config;
}

} // namespace

std::optional<AdMediationKeys> AdMediationKeys::Load()
{
    // A failed load becomes a null Json, so the one test below turns away both a missing file and
    // a root that is not an object, such as a list.
    const Json file = json::Load(Paths::Assets() / "Configs/ads.json").value_or(Json());
    if (!file.is_object())
        return std::nullopt;

    AdMediationKeys keys;
    json::ReadMember(file, "sdkKey", keys.SdkKey);
    json::ReadMember(file, "enableVerboseLogging", keys.EnableVerboseLogging);
    json::ReadMember(file, "testDevices", keys.TestDevices);
    keys.Android = ReadUnits(file, "android");
    keys.OtherPlatform = ReadUnits(file, "otherPlatform");
    return keys;
}

} // namespace pelmora
