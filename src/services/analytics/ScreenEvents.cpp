/*
 * Turns what happens on the screens, in tutorials and in exchanges into named events, mostly in a
 * single call to LogEvent or SendOnce. The exchange methods differ only in the event name and
 * share LogConversion, which writes both sides as JSON. Event names and parameter keys are sent
 * exactly as spelled here, so correcting a spelling would start a different event.
 */
#include "services/analytics/AnalyticsController.h"

#include "app/GameConstants.h"

#include <fmt/core.h>

namespace pelmora
{

// The caller chooses the event's name; only the action parameter is fixed.
void AnalyticsController::LogAction(const std::string& eventKey, const std::string& action)
{
    LogEvent(eventKey, {{"action", action}});
}

// Both answers go out under one key and differ only in the action.
void AnalyticsController::LogRequestPushActionOnce(bool allowed)
{
    SendOnce(GameConstants::AnalyticsNotificationPermissionKey, {{"action", allowed ? "allow" : "cancel"}});
}

void AnalyticsController::ABTest(const std::string& testName, const std::string& groupName)
{
    LogEvent("ab_test", {{"test_name", testName}, {"group_name", groupName}});
}

void AnalyticsController::IgnoreABTest(GameEnums::AbTestPlacement placement)
{
    LogEvent("ab_test_ignor", {{"placement", AnalyticsExtensions::ToAnalyticString(placement)}});
}

// The step and the type are part of the name, so each pair is an event of its own. Step 2 gives
// onboarding_tutorial_step2_end for the full screen and onboarding_tutorial_step2_end_test for the
// window.
void AnalyticsController::TutorialEndStep(int step, TutorialType type)
{
    SendOnce(fmt::format("onboarding_tutorial_step{}_end{}", step, type == TutorialType::WINDOW ? "_test" : ""));
}

// The window's counterpart of TutorialEnd, marked by the same _test suffix as its steps. It
// carries no counters of tries or hints.
void AnalyticsController::TutorialEndWindow(const std::string& action)
{
    SendOnce("onboarding_tutorial_end_test", {{"action", action}});
}

// Step 3 is sent as events_tutorial_step3_end, a separate event from the other steps.
void AnalyticsController::EventTutorialEndStep(int step)
{
    SendOnce(fmt::format("events_tutorial_step{}_end", step));
}

void AnalyticsController::EventTutorialEnd(const std::string& action)
{
    SendOnce("events_tutorial_end", {{"action", action}});
}

void AnalyticsController::CollectEventItem(const std::string& eventId, const std::string& pictureKey)
{
    LogEvent("events_find_item", {{"id_event", eventId}, {"picture_id", pictureKey}});
}

void AnalyticsController::CompleteEvent(const std::string& eventId, const std::string& reason, int eventCount,
                                        int itemCount)
{
    LogEvent("events_end",
             {{"id_event", eventId}, {"reason", reason}, {"count_event", eventCount}, {"count_item", itemCount}});
}

// Uses the same count_attempt key as LooseScreenAction, so showings and actions can be compared by
// attempt.
void AnalyticsController::LooseScreenShow(int countAttempt)
{
    LogEvent("fail_screen_show", {{"count_attempt", countAttempt}});
}

void AnalyticsController::LooseScreenAction(const std::string& action, int countAttempt)
{
    LogEvent("fail_screen_action", {{"action", action}, {"count_attempt", countAttempt}});
}

void AnalyticsController::InfinityPopupShow(const std::string& type, const std::string& placement, int period)
{
    LogEvent("infinity_popup_show", {{"type", type}, {"placement", placement}, {"period", period}});
}

void AnalyticsController::TabOpened(TabScreen screen)
{
    LogEvent("custom_library_tab_open", {{"tab", AnalyticsExtensions::ToAnalyticString(screen)}});
}

// Banners have an event of their own but share the tab key with TabOpened. The name is sent as
// given, while a TabScreen is first turned into text.
void AnalyticsController::TabBannerOpened(const std::string& bannerName)
{
    LogEvent("custom_banner_tab_open", {{"tab", bannerName}});
}

void AnalyticsController::ChooseSoundtrack(const std::string& soundtrack)
{
    LogEvent("custom_choose_soundtrack", {{"soundtrack", soundtrack}});
}

void AnalyticsController::ChooseAppearence(DeviceThemeWrapper::ThemeMode theme)
{
    LogEvent("custom_choose_appearence", {{"appearence", AnalyticsExtensions::ToAnalyticString(theme)}});
}

void AnalyticsController::MoreGamesOpened(const std::string& placement)
{
    LogEvent("more_apps_action", {{"placement", placement}});
}

// Sends the two keys derived from the notification, not its wording: "evening" gives
// "evening_title" and "evening_body".
void AnalyticsController::OpenedByNotification(const std::string& notificationKey)
{
    LogEvent("app_open_notification", {{"key", notificationKey + "_title"}, {"text", notificationKey + "_body"}});
}

void AnalyticsController::OpenedByDeeplinkFrom(const std::string& from)
{
    LogEvent("open_app_deeplink", {{"from", from}});
}

// Sink and source have the same type, so swapping them still compiles and reports the exchange
// backwards. The order is what the player gave, then what was received. Each side fills one text
// parameter, and a free side is still sent, with nulls and an amount of 0.
void AnalyticsController::LogConversion(const std::string& eventKey, const PurchaseParams& sink,
                                        const PurchaseParams& source)
{
    LogEvent(eventKey, {{"sink", sink.ToJson()}, {"source", source.ToJson()}});
}

void AnalyticsController::RewardedHintConvert(const PurchaseParams& sink, const PurchaseParams& source)
{
    LogConversion("ss_rewarded_hint_convert", sink, source);
}

void AnalyticsController::RewardedLifeConvert(const PurchaseParams& sink, const PurchaseParams& source)
{
    LogConversion("ss_rewarded_life_convert", sink, source);
}

void AnalyticsController::RewardedLevelConvert(const PurchaseParams& sink, const PurchaseParams& source)
{
    LogConversion("ss_rewarded_level_convert", sink, source);
}

// This name does not follow the ss_rewarded pattern of its neighbours, and neither do those for
// collections and premium levels, so a name cannot be derived from its method.
void AnalyticsController::RewardedBonusLevelConvert(const PurchaseParams& sink, const PurchaseParams& source)
{
    LogConversion("ss_bonus_level_get", sink, source);
}

void AnalyticsController::RewardedCollectionConvert(const PurchaseParams& sink, const PurchaseParams& source)
{
    LogConversion("ss_collection_convert", sink, source);
}

void AnalyticsController::RewardedPremiumLevelConvert(const PurchaseParams& sink, const PurchaseParams& source)
{
    LogConversion("ss_premium_level_convert", sink, source);
}

void AnalyticsController::RewardedClaimConvert(const PurchaseParams& sink, const PurchaseParams& source)
{
    LogConversion("ss_rewarded_claim_convert", sink, source);
}

// Hints in events are counted apart from those under ss_rewarded_hint_convert.
void AnalyticsController::RewardedEventHintConvert(const PurchaseParams& sink, const PurchaseParams& source)
{
    LogConversion("ss_rewarded_event_hint_convert", sink, source);
}

} // namespace pelmora
