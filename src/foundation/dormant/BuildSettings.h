#pragma once

#include <string>
#include <vector>

// Records for packaging the app. The running game reads none of them.

namespace pelmora
{

/// The names of the files that are packaged with the app.
struct StreamingAssetsList
{
    std::vector<std::string> StreamingAssets;
};

/// The version under which a store lists the app.
struct IPlatformBuildSettings
{
    std::string BundleVersion = "1.0.0";
    int BundleVersionCode = 1;
};

/// For Android.
struct GPPlatformBuildSettings : IPlatformBuildSettings
{};

struct IOSPlatformBuildSettings : IPlatformBuildSettings
{};

} // namespace pelmora
