#pragma once

#include "engine/core/Types.h"
#include "platform/ads/LoadedAdRecord.h"
#include "services/ads/AdPlacements.h"
#include "services/analytics/AnalyticsTypes.h"

namespace pelmora
{

/// Adapts the hub's events to one outside service.
class IAnalytics
{
public:
    /// The events of ad impressions. A value's name is its event; each kind of ad has the one after `none` by its
    /// number.
    enum class AdImpressionType
    {
        none,
        ads_banner_impression,
        ads_interstitial_impression,
        ads_rewarded_impression
    };

    /// `none` for anything but the three kinds.
    static AdImpressionType ImpressionOf(AdType type)
    {
        const int kind = static_cast<int>(type);
        const bool isKnown = kind >= static_cast<int>(AdType::Banner) && kind <= static_cast<int>(AdType::Rewarded);
        return isKnown ? static_cast<AdImpressionType>(kind + 1) : AdImpressionType::none;
    }

    virtual ~IAnalytics() = default;

    virtual bool IsInitialized() const { return true; }
    /// Calls back once, when it is done.
    virtual void Initialize(Callback onDone) = 0;
    /// Whether events with that target are meant for it.
    virtual bool Receives(Analytics target) const = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void SendAdImpressionEvent(AdType type, const platform::LoadedAdRecord& ad) = 0;
};

} // namespace pelmora
