/*
 * Reports ads and what they earn. An impression goes to the back-ends first, then counts towards
 * the rewarded videos if it was one, and last adds its revenue to three stored sums, each with its
 * own key and threshold. When a sum reaches its threshold, an event goes out and the sum starts
 * again. The counts and sums live in Preferences, so they carry on across sessions and launches.
 */
#include "services/analytics/AnalyticsController.h"

#include "app/GameConstants.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/io/Preferences.h"
#include "platform/ads/LoadedAdRecord.h"
#include "progress/ApplicationData.h"
#include "services/analytics/AnalyticsTools.h"
#include "services/analytics/backends/IAnalytics.h"

namespace pelmora
{

namespace
{

constexpr char RewardedCountKey[] = "ads_reward_completed_count";
constexpr char CurrentStepKey[] = "ads_impression_revenue_sum_steps_current_step";

} // namespace

void AnalyticsController::SendAdPotential(AdType type, const platform::LoadedAdRecord* ad)
{
    // The type is checked before the ad, so a banner throws even when no ad is loaded.
    if (type == AdType::Banner)
        throw std::out_of_range("type");
    if (!ad)
        return;
    const bool rewarded = type == AdType::Rewarded;
    // The last argument turns the user properties off, and with them the session id that they
    // would add, so the id is passed by hand.
    LogEvent(rewarded ? "ads_rewarded_potential" : "ads_interstitial_potential",
             {{GameConstants::AnalyticsSessionIdKey, SessionIdValue()},
              {"placement", rewarded ? ToString(RewardedPlacement) : ToString(InterstitialPlacement)}},
             Analytics::Service, false);
}

void AnalyticsController::SendInterstitialRequest()
{
    LogEvent("ads_interstitial_request", {{GameConstants::AnalyticsSessionIdKey, SessionIdValue()}}, Analytics::Service,
             false);
}

void AnalyticsController::SendAdImpression(AdType type, const platform::LoadedAdRecord& ad)
{
    const bool isKnown = IAnalytics::ImpressionOf(type) != IAnalytics::AdImpressionType::none;
    if (!SessionStarted())
    {
        // Refused now, while the caller is there to hear it, rather than in the middle of the first session's start.
        if (!isKnown)
            throw std::out_of_range("type");
        // Keeps a copy of the record; StartSession passes it through this method again once there
        // is a session id.
        _earlyImpressions.emplace_back(type, ad);
        return;
    }
    for (const auto& backEnd : _backEnds)
        backEnd->SendAdImpressionEvent(type, ad);
    // An unknown type ends here, before it can touch the rewarded count or the revenue sums.
    if (!isKnown)
        throw std::out_of_range("type");
    if (type == AdType::Rewarded)
        CountRewardedVideo();

    const auto revenue = static_cast<float>(ad.Revenue);
    const std::string currency = GameConstants::AnalyticsUSDKey;
    AddRevenue("ads_impression_revenue_sum", revenue,
               RemoteConfigManager::GetFloat(RemoteKey::CUSTOM_EVENT_ON_AD_REVENUE_THRESHOLD), "ads_revenue_threshold",
               currency, true);
    AddRevenue("total_revenue_sum", revenue, RemoteConfigManager::GetFloat(RemoteKey::revenue_threshold),
               "revenue_threshold", currency, true);
    SendRevenueThresholdSteps(revenue, currency);
    // One save covers the rewarded count, all the sums and the step changed above.
    Preferences::Save();
}

void AnalyticsController::CountRewardedVideo()
{
    const int count = Preferences::GetInt(RewardedCountKey) + 1;
    Preferences::SetInt(RewardedCountKey, count);
    if (count == 5 || count == 10)
        LogEvent(fmt::format("custom_{}_rewards_complete", count));

    const bool isFirstDay = DateTime::Now() <= ApplicationData::FirstOpenTime().AddDays(1);
    // The test is for equality, so with a configured 3 only the third video within a day of the
    // first opening sends the event.
    if (isFirstDay && count == RemoteConfigManager::GetInt(RemoteKey::rewards_count_to_event))
        SendOnce("custom_rewards_complete");
}

void AnalyticsController::SendRevenueThresholdSteps(float revenue, const std::string& currency)
{
    const double days = RemoteConfigManager::GetInt(RemoteKey::revenue_threshold_steps_days);
    // The window is one day longer than configured: 7 days lets revenue count until 8 days after
    // the install time.
    if (IsOldUser() || DateTime::Now() > AnalyticsTools::InstallDateTime().AddDays(days + 1))
        return;

    // The steps are read below from the locally stored copy, so this has to come first.
    RemoteConfigManager::SaveIfNotSaved(RemoteKey::revenue_threshold_steps);
    const auto steps = RemoteConfigManager::GetLocalClass<std::vector<float>>(RemoteKey::revenue_threshold_steps);
    if (!steps || steps->empty())
        return;

    const int step = Preferences::GetInt(CurrentStepKey);
    // Past the end of the list the last step repeats: with steps 0.5, 1 and 2, step 1 asks for 1,
    // and step 5 still asks for 2.
    const float threshold = (*steps)[std::min(static_cast<size_t>(step), steps->size() - 1)];
    // The step moves on only when its threshold was reached, and the sum has then been set back to
    // zero, so each step is earned from nothing.
    if (AddRevenue("ads_impression_revenue_sum_steps", revenue, threshold, "revenue_threshold_step", currency, false))
        Preferences::SetInt(CurrentStepKey, step + 1);
}

bool AnalyticsController::AddRevenue(const char* sumKey, float revenue, float threshold, const std::string& eventKey,
                                     const std::string& currency, bool isSendUserProperties)
{
    const float sum = Preferences::GetFloat(sumKey) + revenue;
    // A threshold of zero or less turns the report off, while the sum goes on growing.
    const bool reached = threshold > 0 && sum >= threshold;
    if (reached)
        LogEvent(eventKey, {{"value", sum}, {"currency", currency}, {"threshold", threshold}}, Analytics::Service,
                 isSendUserProperties);
    // What exceeds the threshold is not carried over: 0.9 stored plus 0.2 against a threshold of 1
    // reports 1.1 and stores 0.
    Preferences::SetFloat(sumKey, reached ? 0 : sum);
    return reached;
}

} // namespace pelmora
