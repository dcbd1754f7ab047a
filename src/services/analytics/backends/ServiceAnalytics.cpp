/*
 * Sends events to the app services' analytics with typed values. An ad impression becomes two
 * events, one named after the kind of ad and then ad_impression, and both pass through LogEvent,
 * which converts each value with AddTyped.
 */
#include "services/analytics/backends/ServiceAnalytics.h"

#include "app/GameConstants.h"
#include "platform/Platform.h"
#include "platform/services/AppServices.h"
#include "services/analytics/AnalyticsController.h"

namespace pelmora
{

namespace
{

constexpr int CreativeIdMaxLength = 100;

void AddTyped(platform::AppAnalytics::Parameters& typed, const std::string& name, const AnalyticsValue& value)
{
    std::visit(
        [&]<class T>(const T& held) {
            // A bool is integral too, so true is sent as 1. The empty alternative matches no
            // branch, which leaves its parameter out.
            if constexpr (std::is_integral_v<T>)
                typed.emplace_back(name, static_cast<std::int64_t>(held));
            else if constexpr (std::is_floating_point_v<T>)
                typed.emplace_back(name, static_cast<double>(held));
            else if constexpr (std::is_same_v<T, std::string>)
                typed.emplace_back(name, held);
        },
        value);
}

std::string ToString(IAnalytics::AdImpressionType type)
{
    // The names must stand in the order of the enum, because its value is the index. The assertion
    // below checks only their number.
    static constexpr std::array Names{"none", "ads_banner_impression", "ads_interstitial_impression",
                                      "ads_rewarded_impression"};
    static_assert(Names.size() == static_cast<size_t>(IAnalytics::AdImpressionType::ads_rewarded_impression) + 1);
    return Names.at(static_cast<size_t>(type));
}

} // namespace

void ServiceAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters)
{
    platform::AppAnalytics::Parameters typed;
    for (const auto& [key, value] : parameters)
        AddTyped(typed, key, value);
    platform::Use<platform::AppAnalytics>().LogEvent(name, typed);
}

void ServiceAnalytics::SendAdImpressionEvent(AdType type, const platform::LoadedAdRecord& ad)
{
    const AdImpressionType impression = ImpressionOf(type);
    // An ad of another kind logs neither event.
    if (impression == AdImpressionType::none)
        return;
    const AnalyticsController* hub = AnalyticsController::Instance();
    // Without a hub the session id is an empty value, which AddTyped drops. Revenue is text here,
    // but a number under value in ad_impression.
    AnalyticsParameters parameters{
        {GameConstants::AnalyticsSessionIdKey, hub ? hub->SessionIdValue() : AnalyticsValue()},
        {"revenue", ToText(ad.Revenue)},
        {"placement", ad.Placement},
        {"networkName", ad.NetworkName},
        {"networkPlacement", ad.NetworkPlacement}};
    // A long id is split to fit the length limit. Three pieces go out as creativeId_0 to
    // creativeId_2, while an id that stays whole uses the plain creativeId key.
    const auto pieces = AnalyticsController::TrimString(ad.CreativeId, CreativeIdMaxLength);
    if (pieces.size() <= 1)
        parameters["creativeId"] = ad.CreativeId;
    else
    {
        for (size_t i = 0; i < pieces.size(); ++i)
            parameters[fmt::format("creativeId_{0}", i)] = pieces[i];
    }
    LogEvent(ToString(impression), parameters);

    LogEvent("ad_impression", {{"ad_platform", _adPlatformName},
                               {"ad_source", ad.NetworkName},
                               {"ad_unit_name", ad.AdUnitId},
                               {"ad_format", ad.AdFormat},
                               {"value", ad.Revenue},
                               {"currency", GameConstants::AnalyticsUSDKey}});
}

} // namespace pelmora
