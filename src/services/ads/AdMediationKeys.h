#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pelmora
{

/// The app's account with the ad mediation, from Configs/ads.json.
struct AdMediationKeys
{
    /// The ad unit ids of one platform.
    struct Config
    {
        std::string Banner;
        std::string Inter;
        std::string Rewarded;
    };

    /// Empty when the file is missing or unreadable.
    static std::optional<AdMediationKeys> Load();

    const std::string& BannerKey() const { return Android.Banner; }
    const std::string& InterstitialKey() const { return Android.Inter; }
    const std::string& RewardedKey() const { return Android.Rewarded; }

    std::string SdkKey;
    bool EnableVerboseLogging = false;
    Config Android;
    Config OtherPlatform;
    /// Their advertising ids.
    std::vector<std::string> TestDevices;
};

} // namespace pelmora
