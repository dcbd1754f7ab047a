#pragma once

#include "engine/core/OrderedMap.h"

#include <string>

namespace pelmora
{

/// The deployment's values in assets/Configs/analytics.json. The tokens are secrets: never log them.
struct AnalyticsSettings
{
    /// What the file lacks is empty.
    static AnalyticsSettings Load();

    std::string AttributionAppToken;
    OrderedMap<std::string, std::string> AttributionEventTokens;
    std::string AdRevenueSource;
    std::string AdPlatformName;
};

} // namespace pelmora
