/*
 * Runs the game and reads what analytics, deep links and notifications hand over: events from the
 * back-ends' outboxes, reminders from the calls recorded by the Android bridge. Most tests launch
 * past the consent, but the first stops at it to see which events are held back. Sending and
 * scheduling take time, so a test waits before it reads. The link queries at the end are parsed
 * without a game.
 */
#include "app/MainManager.h"
#include "content/documents/LevelInfo.h"
#include "engine/core/Text.h"
#include "engine/io/Json.h"
#include "platform/ads/LoadedAdRecord.h"
#include "platform/device/AndroidBridge.h"
#include "progress/ProgressManager.h"
#include "services/analytics/AnalyticsController.h"
#include "services/notifications/DeepLinksManager.h"
#include "support/GameTest.h"

namespace pelmora::test
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

struct AnalyticsTest : GameTest
{
    static AnalyticsController& Hub() { return *AnalyticsController::Instance(); }

    /// The parameters of each event of that name.
    std::vector<Json> Events(std::string_view name, std::string_view backEnd = "analytics")
    {
        // Gives events just logged the time to reach the outbox.
        Game().Wait(0.1);
        std::vector<Json> found;
        for (const Json& line : Outbox(backEnd))
        {
            // Lines without an event name are passed over, and a matching event without parameters
            // still counts, as an empty object.
            if (line.value("event", "") == name)
                found.push_back(line.value("parameters", Json::object()));
        }
        return found;
    }

    // The clock is moved between pause and resume, so the whole time counts as spent away from the
    // game.
    void StayAway(double seconds)
    {
        Game().Pause();
        Game().Skip(seconds);
        Game().Resume();
        Game().Wait(0.1);
    }
};

TEST_F(AnalyticsTest, EventsWaitForConsentAndThenCarryTheFirstSession)
{
    Launch();
    WaitForWindow("GDPRWindow");
    // Each of these letters takes two bytes in UTF-8, so the test can tell a limit in characters
    // from one in bytes. The 200 letters are cut into pieces of 95, 95 and 10.
    const std::string longText = Text::FromCodePoints(std::u32string(200, U'ж'));
    Hub().LogEvent("early", {{"text", longText}, {"open_by", "caller"}, {"nothing", std::monostate()}});
    // Refused at once: kept for later, it would break the first session's start.
    EXPECT_THROW(Hub().SendAdImpression(static_cast<AdType>(3), {}), std::out_of_range);
    Game().Wait(5);
    EXPECT_TRUE(Outbox("analytics").empty() && Outbox("attribution").empty() && Outbox("social").empty());

    Tap("Accept");
    Game().Wait(5);

    const Json event = Events("early").at(0);
    // The event is sent only after the consent but keeps the session in which it was logged.
    EXPECT_TRUE(event.value("session_id", "").starts_with("0001"));
    EXPECT_EQ(event.value("open_by", ""), "caller");
    EXPECT_EQ(Text::ToCodePoints(event.value("text_0", "")).size(), 95u);
    EXPECT_EQ(event.value("text_0", "") + event.value("text_1", "") + event.value("text_2", ""), longText);
    // A split text leaves no parameter under its plain name, and one without a value is left out.
    EXPECT_FALSE(event.contains("text") || event.contains("nothing") || event.contains("count_energy"));
    // The banner is paid for while the back-ends start; its impression belongs to the first session all the same.
    const std::vector<Json> banners = Events("ads_banner_impression");
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_TRUE(banners[0].value("session_id", "").starts_with("0001"));
}

TEST_F(AnalyticsTest, OnlyMoreThanAMinuteAwayStartsANewSessionAndOnceMeansOnceEver)
{
    LaunchToMenu();
    // Exactly 60 seconds still belong to the old session; 61 start the second.
    StayAway(60);
    EXPECT_EQ(AnalyticsController::SessionNumber(), 1);
    StayAway(61);
    // The id has the shape of a UUID whose first four digits are the session number.
    EXPECT_THAT(Hub().SessionID(), testing::MatchesRegex("0002[0-9a-f]{4}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

    EXPECT_TRUE(Hub().SendOnce("only_once"));
    Restart();
    // The mark for an event sent once survives the restart, so the second call is refused and
    // sends nothing.
    EXPECT_FALSE(Hub().SendOnce("only_once"));
    EXPECT_EQ(Events("only_once").size(), 1u);
}

TEST_F(AnalyticsTest, RevenueIsReportedInItsSteps)
{
    // Without this, banners shown meanwhile would add revenue of their own and shift the steps.
    remoteConfig = R"({"ads_on_banners": 0})";
    LaunchToMenu();
    for (int i = 0; i < 8; ++i)
        Hub().SendAdImpression(AdType::Rewarded, {.Revenue = 0.1});

    std::vector<float> thresholds;
    for (const Json& step : Events("revenue_threshold_step"))
        thresholds.push_back(step.value("threshold", 0.0f));
    // The order fits a sum that starts anew at each step: five impressions make 0.5 and pass 0.44,
    // two more make 0.2 and pass 0.14, and the eighth makes 0.1 and passes 0.09.
    EXPECT_THAT(thresholds, ElementsAre(0.44f, 0.14f, 0.09f));
    EXPECT_EQ(Events("ads_rewarded_impression").size(), 8u);
    EXPECT_EQ(Events("custom_5_rewards_complete").size(), 1u);

    Game().Skip(16 * 86'400);
    // Sixteen days later a revenue of 1, above all three thresholds, adds no step.
    Hub().SendAdImpression(AdType::Banner, {.Revenue = 1});
    EXPECT_EQ(Events("revenue_threshold_step").size(), 3u);
}

TEST_F(AnalyticsTest, AnImpressionOfNoKnownKindIsRefusedAndCountsForNothing)
{
    remoteConfig = R"({"ads_on_banners": 0, "revenue_threshold": 0.5})";
    LaunchToMenu();
    const auto adRevenues = [this] {
        return std::ranges::count(Outbox("attribution"), "adRevenue",
                                  [](const Json& line) { return line.value("call", ""); });
    };
    for (const int kind : {-1, 3})
        EXPECT_THROW(Hub().SendAdImpression(static_cast<AdType>(kind), {.Revenue = 1}), std::out_of_range) << kind;

    // Both refused impressions reached the attribution back-end before the exception was thrown.
    EXPECT_EQ(adRevenues(), 2) << "the back-ends hear of it first";
    for (const char* event : {"none", "ad_impression", "revenue_threshold", "revenue_threshold_step"})
        EXPECT_TRUE(Events(event).empty()) << event;
    Hub().SendAdImpression(AdType::Interstitial, {.Revenue = 0.5});
    // Reaching the threshold exactly is enough. The value also shows that neither refused revenue
    // of 1 was added to the sum.
    EXPECT_EQ(Events("revenue_threshold").at(0).value("value", 0.0f), 0.5f);
}

TEST_F(AnalyticsTest, ALinkOfAnotherHostReportsTheSourceItNames)
{
    LaunchToMenu();
    // The source is reported when the query has a from key, with or without a value, and what is
    // reported is the id. The third link has no such key, and the fourth goes to the notification
    // host, so neither sends the event.
    for (const char* link : {"differences://open?id=friends&from", "differences://share?from=x&id=club",
                             "differences://open?id=quiet", "differences://notification?key=from&id=no"})
    {
        Game().OpenLink(link);
        Game().Wait(1);
    }
    std::vector<std::string> sources;
    for (const Json& event : Events("open_app_deeplink"))
        sources.push_back(event.value("from", ""));
    EXPECT_THAT(sources, ElementsAre("friends", "club"));
}

TEST_F(AnalyticsTest, AWinIsCountedEvenWhenItCannotBeDescribed)
{
    LaunchToMenu();
    ProgressManager& progress = *MainManager::ProgressManager();
    Hub().GameplayGameEnd(IGameplay::EndGameVariant::COMPLETE, progress.GetLevelInfo("p9"), "banner");
    Game().Wait(0.1);
    // This picture is unknown to the game, so no game_win can be built for it. The win still
    // raises the total to 2 and sends custom_game_2.
    Hub().GameplayGameEnd(IGameplay::EndGameVariant::COMPLETE, std::make_shared<BookImageInfo>("gone"), "collection");

    const std::vector<Json> wins = Events("game_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].value("picture_type", ""), "time_limited");
    std::vector<std::string> names;
    for (const auto& [name, value] : wins[0].items())
        names.push_back(name);
    // Only the first 14 names are compared, in their order. Fewer would be padded with empty
    // strings and fail the match.
    names.resize(14);
    EXPECT_THAT(names, ElementsAre("open_from", "time", "picture_id", "try", "try_picture", "max_diff_count",
                                   "picture_type", "picture_completed_total", "spend_life", "spend_hints", "diff_count",
                                   "coins_level", "coins_bonus_х2", "time_limit"));
    EXPECT_EQ(progress.TotalFinishedLevels(), 2);
    EXPECT_EQ(Events("custom_game_2", "attribution").size(), 1u);
    EXPECT_THAT(ReadText(DataDir() / "Outbox/attribution.jsonl"), Not(testing::HasSubstr("example00000")));
}

struct NotificationsTest : GameTest
{
    /// Each as "id link", and its delay in seconds.
    static std::map<std::string, std::int64_t> Scheduled()
    {
        std::map<std::string, std::int64_t> found;
        // A reminder scheduled twice with the same id and link appears once, with its latest
        // delay. Argument 3 is the delay, 4 the id and 10 the link.
        for (const auto& call : platform::Use<platform::AndroidBridge>().CallsOf("FireNotification"))
            found[fmt::format("{} {}", call.arguments[4].AsInt(), call.arguments[10].AsString())] =
                call.arguments[3].AsLong();
        return found;
    }

    // Keeps the order of the calls and any repeats, so a test can check both.
    static std::vector<int> Cancelled(std::string_view method)
    {
        std::vector<int> ids;
        for (const auto& call : platform::Use<platform::AndroidBridge>().CallsOf(method))
            ids.push_back(call.arguments[1].AsInt());
        return ids;
    }
};

TEST_F(NotificationsTest, TheBuiltInRemindersAreNumberedInTheOrderOfTheirTimes)
{
    LaunchToMenu();
    // The reminders are made some time after the start, not while the menu opens.
    Game().Wait(4);

    // It is noon on a Saturday. December's event has begun, so it gets no start notice, and it ends with the 31st.
    const std::pair<std::string, double> hoursAhead[]{
        {"100 differences://notification?key=local_noon_0", 3},
        {"101 differences://notification?key=local_evening_0", 8},
        {"102 differences://notification?key=local_morning_0", 22},
        {"103 differences://notification?key=local_collection_0", 6 * 24 + 6},
        {"120 differences://notification?key=local_event_end_0", 4 * 24 + 2}};
    // A missing reminder yields a delay of 0 and fails: 3 hours are 10800 seconds, far more than
    // the 320 allowed for the running of the game.
    for (const auto& [notification, hours] : hoursAhead)
        EXPECT_NEAR(Scheduled()[notification], hours * 3600, 320) << notification;
    EXPECT_EQ(Scheduled().size(), std::size(hoursAhead));
}

TEST_F(NotificationsTest, BrokenEntriesAreSkippedAndIdsOfAnEarlierRunAreCancelled)
{
    // The first run gets no remote schedule and makes the built-in reminders, whose ids the second
    // run then has to cancel.
    withServer = false;
    LaunchToMenu();
    Game().Wait(4);

    withServer = true;
    const std::string schedule = R"([
        {"enable": true, "schedule_on_start": true, "key": "backwards", "time": "09:00:00", "repeat_interval": -3},
        {"enable": true, "schedule_on_start": true, "key": "undated", "start_date": "soon"},
        {"enable": true, "schedule_on_start": true}])";
    // The schedule travels as a string inside the configuration, not as a nested array; dump()
    // escapes its quotes.
    remoteConfig = Json{{"notifications", schedule}}.dump();
    Restart();
    Game().Wait(4);

    // The entry with a negative interval is still scheduled, while those with an unreadable date
    // or without a key are skipped without harm to it.
    EXPECT_THAT(Scheduled(), ElementsAre(testing::Key("120 differences://notification?key=backwards")));
    EXPECT_THAT(Cancelled("CancelRepeatingNotification"), ElementsAre(100, 101, 102, 103));
}

TEST_F(NotificationsTest, APauseBeforeOrWhileTheRemindersOfTheStartAreMadeKeepsBothSchedules)
{
    // The space after the number keeps an id from matching a longer one that begins with the same
    // digits.
    const auto hasId = [](int id) {
        return testing::Contains(testing::Key(testing::StartsWith(std::to_string(id) + " ")));
    };
    LaunchToMenu();
    Tap("p3");
    WaitForLevel();
    ASSERT_TRUE(Scheduled().empty()) << "the level should be open before the reminders are made";

    Game().Pause();
    // The pause schedules a hint for the open level 900 seconds ahead.
    EXPECT_THAT(Scheduled(), Contains(testing::Pair(testing::MatchesRegex("200 .*&level_id=p3"), 900)));
    Game().Resume();

    // The reminders are handed over one a frame; a pause on every frame meanwhile stops none of them. The bridge
    // remembers only its latest calls, so they are gathered as they come.
    std::map<std::string, std::int64_t> scheduled;
    // 240 frames of a sixtieth of a second make four seconds.
    for (int frame = 0; frame < 4 * 60; ++frame)
    {
        Game().Pause();
        Game().Resume();
        Game().Wait(1.0 / 60);
        // merge() keeps the entry seen first and adds only new keys, which is enough because just
        // their presence is checked.
        scheduled.merge(Scheduled());
    }
    for (const int id : {100, 101, 102, 103, 120, 200})
        EXPECT_THAT(scheduled, hasId(id));
}

TEST_F(NotificationsTest, AfterALevelThereAreItsEventsAndAPauseSchedulesAHint)
{
    LaunchToMenu();
    Game().Wait(4);
    Game().OpenLink("differences://notification?key=test&level_id=p3");
    WaitForLevel();

    Game().Pause();
    EXPECT_THAT(Scheduled(),
                Contains(testing::Pair(testing::MatchesRegex("200 .*key=local_hint_.*&level_id=p3"), 900)));
    Game().Resume();
    // After the resume these three single notifications have been cancelled, the hint with id 200
    // among them.
    EXPECT_THAT(Cancelled("CancelNotification"), ElementsAre(200, 300, 350));

    FindDifferences();
    Game().Wait(3);
    std::vector<std::string> names;
    for (const Json& line : Outbox("analytics"))
        names.push_back(line.value("event", ""));
    // Other events may lie between these, and their order is not checked.
    EXPECT_THAT(names,
                IsSupersetOf({"app_open_notification", "game_start", "game_win", "game_end", "onboarding_game_1_end"}));
}

TEST(Links, QueriesAreCutWithoutDecodingAndValuesCannotAddPairs)
{
    using Query = DeepLinksManager::Query;
    // A key without an equals sign is dropped, a value ends at a second one, and whatever follows
    // a second question mark is ignored. A repeated key or a link without a query gives no result
    // at all. MakeLink leaves out a pair whose value contains an ampersand, so the level_id
    // smuggled into key never becomes a pair.
    const std::pair<std::string, std::optional<Query>> cases[]{
        {"differences://page?id=k2&from", Query{{"id", "k2"}}},
        {"differences://page?a=b=c&empty=?ignored=1", Query{{"a", "b"}, {"empty", ""}}},
        {"differences://page?id=1&id=2", std::nullopt},
        {"differences://notification", std::nullopt},
        {DeepLinksManager::MakeLink("notification", Query{{"key", "x&level_id=p1"}, {"fine", "1"}}),
         Query{{"fine", "1"}}},
    };
    for (const auto& [link, query] : cases)
        EXPECT_TRUE(DeepLinksManager::ParseQuery(link) == query) << link;
}

} // namespace
} // namespace pelmora::test
