/*
 * Passes events, ad revenue and push tokens to the attribution service. Initialize starts the
 * service and then obtains the push token in two ways, both ending in OnPushToken. LogEvent looks
 * up the token that the settings hold for an event's name, so a new event needs an entry there
 * before it can be tracked.
 */
#include "services/analytics/backends/AttributionAnalytics.h"

#include "app/GameConstants.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/services/Attribution.h"
#include "platform/services/PushMessaging.h"

namespace pelmora
{

using platform::Attribution;
using platform::PushMessaging;

void AttributionAnalytics::Initialize(Callback onDone)
{
    platform::Use<Attribution>().Start(
        {.appToken = _settings.AttributionAppToken, .production = true, .suppressLog = true, .urlStrategy = "india"});
    auto& push = platform::Use<PushMessaging>();
    // The request asks for the current token and the subscription brings later ones. Both come
    // after Start, because OnPushToken hands the token to that service.
    push.GetToken().Then(this, &AttributionAnalytics::OnPushToken);
    push.OnTokenReceived.Subscribe(this, &AttributionAnalytics::OnPushToken);
    _isInitialized = true;
    Call(onDone);
}

void AttributionAnalytics::Dispose()
{
    platform::Use<PushMessaging>().OnTokenReceived.Unsubscribe(this);
}

void AttributionAnalytics::OnPushToken(const std::string& token)
{
    // An empty token is ignored, so it cannot replace one that was set before.
    if (!token.empty())
        platform::Use<Attribution>().SetPushToken(token);
}

void AttributionAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters)
{
    const std::string* token = _settings.AttributionEventTokens.TryGet(name);
    if (!token)
        return Log::Error("No token for {} event", name);

    Attribution::TrackedEvent event{.name = name, .token = *token};
    for (const auto& [key, value] : parameters)
        event.callbackParameters.emplace_back(key, ToText(value));
    platform::Use<Attribution>().Track(event);
}

// The kind of ad is not used: revenue is reported alike for all of them.
void AttributionAnalytics::SendAdImpressionEvent(AdType, const platform::LoadedAdRecord& ad)
{
    platform::Use<Attribution>().TrackAdRevenue({.source = _settings.AdRevenueSource,
                                                 .revenue = ad.Revenue,
                                                 .currency = GameConstants::AnalyticsUSDKey,
                                                 .network = ad.NetworkName,
                                                 .unit = ad.AdUnitId,
                                                 .placement = ad.Placement});
}

} // namespace pelmora
