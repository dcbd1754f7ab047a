#pragma once

#include <string>

namespace pelmora::platform
{

/// What the ad mediation says about one ad.
struct LoadedAdRecord
{
    /// In US dollars.
    double Revenue = 0;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string AdUnitId;
    std::string Placement;
    std::string CreativeId;
    std::string AdFormat;
};

} // namespace pelmora::platform
