/*
 * Takes remote values from a served /config.json through fetching, checking and saving to the
 * getters that the game reads. Launch serves a set of values, restarts the game and initialises
 * the app services before the configuration. A value that fails its check reads as the default and
 * leaves a message in the crashes outbox, which the tests compare with what they read. Several
 * tests launch more than once, since activated values and preferences carry over from one run to
 * the next.
 */
#include "ContentTest.h"

#include "content/remote/AppServicesManager.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/io/Preferences.h"
#include "platform/services/AppServices.h"
#include "progress/ProgressManager.h"
#include "services/device/VibrationManager.h"

namespace pelmora::test
{
namespace
{

using Remote = RemoteConfigManager;
using enum RemoteKey;

class RemoteConfiguration : public ContentTest
{
public:
    /// A run in which the service holds these values.
    void Launch(const Json& values, bool online = true)
    {
        server.ServeJson("/config.json", values.dump());
        Start(online);
        // The subscription has to precede Initialize, or announcements made during it would be
        // missed; the count starts afresh with each run.
        announcements = 0;
        Remote::SaveDefaultConfig.Subscribe(&owner, [this] { ++announcements; });
        AppServicesManager::Initialize();
        Remote::Initialize();
        Wait(0.5);
    }

    int announcements = 0;
};

TEST_F(RemoteConfiguration, ValidValuesAreReadByTheTypeOfTheirDefault)
{
    // "4294967301" is 2^32 + 5 and reads as 5 in a 32-bit int. The flag at 2 reads as false,
    // unlike the one at 1. Zero and an empty string are valid for the two keys that hold them
    // here, and energy_count, which is not served, takes its default without a report.
    Launch({{"coins_count", "4294967301"},
            {"revenue_threshold", 0.5},
            {"music", 2},
            {"lifes_enabled", 1},
            {"triggering_level", 0},
            {"ab_test_name", ""},
            {"gift_end_energy_days", {3, 4}},
            {"disable_coins_levels", 1}});

    EXPECT_EQ(Remote::GetInt(coins_count), 5);
    EXPECT_EQ(Remote::GetInt(coins_count, true), 100);
    EXPECT_EQ(Remote::GetFloat(revenue_threshold), 0.5f);
    EXPECT_FALSE(Remote::GetBool(music));
    EXPECT_TRUE(Remote::GetBool(lifes_enabled));
    EXPECT_EQ(Remote::GetInt(triggering_level), 0);
    EXPECT_EQ(Remote::GetString(ab_test_name), "");
    EXPECT_EQ(Remote::GetClass<std::vector<int>>(gift_end_energy_days), (std::vector{3, 4}));
    EXPECT_EQ(Remote::GetInt(energy_count), 100);
    EXPECT_FALSE(Remote::GetLocalClass<DayPlan>(picture_order_for_premium_levels));
    EXPECT_EQ(Outbox("crashes", "message"), Keys{});

    LevelInfo premium;
    premium.type = 3;
    EXPECT_EQ(premium.GameType(), IGameplay::GameType::REGULAR);
    EXPECT_EQ(premium.RealGameType(), IGameplay::GameType::PREMIUM);
}

TEST_F(RemoteConfiguration, AWorkerThatAsksForAKindFirstReadsNoRemoteValueAndIsReported)
{
    Launch({{"disable_coins_levels", 1}});
    const auto premium = std::make_shared<LevelInfo>();
    premium->type = 3;
    const auto kindOnAWorker = [&] { return Await(RunOnWorker([premium] { return premium->GameType(); })); };

    // The worker's first question comes before the main thread has read the setting, so it gets
    // PREMIUM and one fault is reported. Once the main thread has asked, the worker gets REGULAR
    // too, so the order of the three calls matters.
    ExpectFaults(1);
    EXPECT_EQ(kindOnAWorker(), IGameplay::GameType::PREMIUM);
    EXPECT_EQ(premium->GameType(), IGameplay::GameType::REGULAR);
    EXPECT_EQ(kindOnAWorker(), IGameplay::GameType::REGULAR);
}

TEST_F(RemoteConfiguration, InvalidValuesReadAsTheDefaultAndAreReported)
{
    // Validity depends on the key: 0 is refused for revenue_threshold_steps_days but accepted for
    // triggering_level in the test of valid values, and an empty string is refused for
    // start_category but not for ab_test_name. One bad element spoils a whole list, so {2, "x"}
    // gives the default rather than {2}.
    Launch({{"coins_count", ""},
            {"hide_completed", true},
            {"start_category", ""},
            {"triggering_level", -1},
            {"revenue_threshold_steps_days", 0},
            {"rate_us_counts", "80"},
            {"revenue_threshold", "1e300"},
            {"continue_pop_up_days_show", {2, "x"}}});

    EXPECT_EQ(Remote::GetInt(coins_count), 100);
    EXPECT_FALSE(Remote::GetBool(hide_completed));
    EXPECT_EQ(Remote::GetString(start_category), "All");
    EXPECT_EQ(Remote::GetInt(triggering_level), 2);
    EXPECT_EQ(Remote::GetInt(revenue_threshold_steps_days), 14);
    EXPECT_EQ(Remote::GetString(rate_us_counts), "80,110;140");
    // Beyond the range of a float.
    EXPECT_EQ(Remote::GetFloat(revenue_threshold), 0.001f);
    EXPECT_EQ(Remote::GetClass<std::vector<int>>(continue_pop_up_days_show), (std::vector{1, 4, 5, 6}));

    const Keys reports = Outbox("crashes", "message");
    // One report for each of the eight reads, in the order of the reads.
    ASSERT_EQ(reports.size(), 8u);
    EXPECT_EQ(reports.front(), "Invalid coins_count, return default value");
    EXPECT_EQ(reports.back(), "Cant parse continue_pop_up_days_show class, return default value");
}

TEST_F(RemoteConfiguration, CountsThatNoStockCouldHoldReadAsTheDefaultAndAreReported)
{
    // "4294967291" is 2^32 - 5, which would become -5 in a 32-bit int, so it is refused like a
    // plain negative, whereas 2^32 + 5 passes as 5.
    Launch({{"coins_count", -1'000'000}, {"hints_count_start", "-5"}, {"coins_count_for_level", "4294967291"}});
    EXPECT_EQ(Remote::GetLocalInt(coins_count), 100);
    EXPECT_EQ(Remote::GetLocalInt(hints_count_start), 2);
    EXPECT_EQ(Remote::GetInt(coins_count_for_level), 20);
    EXPECT_EQ(Outbox("crashes", "message"),
              (Keys{"Invalid coins_count, return default value", "Invalid hints_count_start, return default value",
                    "Invalid coins_count_for_level, return default value"}));

    // Copies that a damaged or edited preferences file holds.
    const std::filesystem::path file = DataDir() / "preferences.json";
    std::vector<std::string> copies{"9223372036854775807", "18446744073709551615", "-7"};
    copies.push_back(fmt::format(R"("{}")", std::string(10 << 20, '9')));
    for (const std::string& stored : copies)
    {
        WriteText(file, R"({"remote_coins_count":)" + stored + "}");
        Preferences::Open(file);
        EXPECT_EQ(Remote::GetLocalInt(coins_count), 100) << stored.substr(0, 24);
    }
    // Nine reports: one from the first read of coins_count above, and two for each of the four
    // stored copies.
    EXPECT_THAT(Outbox("crashes", "message"), testing::Contains("Invalid coins_count, return default value").Times(9));
}

TEST_F(RemoteConfiguration, ActivatedValuesServeTheNextRunUntilItHasFetched)
{
    Launch({{"coins_count", 7}, {"picture_order", "a,b"}});
    // One announcement comes even without a fetch, as the offline run below shows; the second
    // follows the fetch.
    EXPECT_EQ(announcements, 2);
    Remote::SaveIfNotSaved(picture_order);
    Remote::SaveIfNotSaved(revenue_threshold);
    EXPECT_FALSE(Remote::HasLocalKey(revenue_threshold));

    Launch({{"coins_count", 8}, {"picture_order", "c,d"}}, false);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(Remote::GetInt(coins_count), 7);

    // The first return online fetches and the second does not, so the run makes one request.
    for (const bool online : {true, false, true})
    {
        SetOnline(online);
        Wait(0.5);
    }
    EXPECT_EQ(server.RequestCount("/config.json"), 1);
    EXPECT_EQ(Remote::GetLocalInt(coins_count), 8);
    // A copy saved in an earlier run is not overwritten, so "a,b" outlives the service's "c,d".
    Remote::SaveIfNotSaved(picture_order);
    EXPECT_EQ(Remote::GetLocalString(picture_order), "a,b");
    EXPECT_EQ(Preferences::GetString("remote_picture_order"), "a,b");

    // A JSON string where an object is expected: the fetch counts as finished, but no
    // configuration is marked as saved and the value of the run before stays in use.
    Launch("no object");
    EXPECT_TRUE(Remote::IsFetched());
    EXPECT_FALSE(Remote::SavedDefaultConfig());
    EXPECT_EQ(Remote::GetInt(coins_count), 8);
}

TEST_F(RemoteConfiguration, VibrationWorksOfflineAndStillTakesTheServicesFirstValue)
{
    Launch({{"vibration", 0}}, false);
    // Asking offline must not fix the setting, or the 0 fetched later would have no effect.
    EXPECT_TRUE(VibrationManager::EnabledSettings());
    SetOnline(true);
    Wait(0.5);
    EXPECT_FALSE(VibrationManager::EnabledSettings());
}

TEST_F(RemoteConfiguration, TheInstallDateIsReportedOnceAndATestGroupWhenItChanges)
{
    Launch({{"ab_test_name", "t"}, {"ab_group_name", "a"}});
    Preferences::SetInt("session_id_key", 1);
    Launch({{"ab_test_name", "t"}, {"ab_group_name", "a"}});
    Launch({{"ab_test_name", "t"}, {"ab_group_name", "b"}});
    // The second launch adds nothing, while the changed group in the third sends the test name and
    // the group again.
    EXPECT_EQ(Outbox("analytics", "value"), (Keys{"1773230400", "t", "a", "t", "b"}));
}

TEST_F(RemoteConfiguration, WithoutTheAppServicesEveryValueIsItsDefault)
{
    struct Broken : platform::AppServices
    {
        void SetLogLevel(LogLevel) override {}
        Task<DependencyStatus> CheckAndFixDependencies() override { co_return DependencyStatus::UnavailableOther; }
    };
    // Leaves a fetched 7 behind, so the 100 below shows that the default wins even over a value
    // from an earlier run.
    Launch({{"coins_count", 7}});
    Start();
    platform::Provide<platform::AppServices>(std::make_shared<Broken>());
    AppServicesManager::Initialize();
    Remote::Initialize();
    Wait(1);

    EXPECT_FALSE(Remote::IsInitialized());
    EXPECT_EQ(Remote::GetInt(coins_count), 100);
    EXPECT_THAT(Remote::GetString(more_game_android_url), testing::StartsWith("https://"));
}

TEST_F(RemoteConfiguration, TheRateDialogIsDueAtEachCountAndThenAtEachStep)
{
    Publish(0, 1, Pictures({"a", "b", "c", "d", "e", "f", "g"}));
    for (const char* key : {"a", "b", "c", "d", "e", "f", "g"})
        WriteText(DataDir() / "Progress" / fmt::format("{}.cfs", key), "");

    // Seven pictures are finished. A listed count is due by itself, and after the last one the
    // step repeats: 3 with step 3 gives 6 and 9 and misses 7, while step 0 leads nowhere. "1,9;2"
    // is not due because its last count is still ahead. Step -1 is due, as the distance of 4
    // divides evenly by it.
    const std::pair<const char*, bool> schedules[] = {{"7,9", true},    {"3,x,1;2", true}, {"1,3;-1", true},
                                                      {"1,3;3", false}, {"1,3;0", false},  {"1,3", false},
                                                      {"1,9;2", false}, {"x;1", false}};
    for (const auto& [schedule, due] : schedules)
    {
        Launch({{"rate_us_counts", schedule}});
        Update();
        EXPECT_EQ(Remote::IsTimeForRateDialog(), due) << schedule;
        Preferences::SetInt("rate_us_submitted", 1);
        EXPECT_FALSE(Remote::IsTimeForRateDialog());
        // Preferences outlive a launch, so the mark is removed before the next schedule is tried.
        Preferences::DeleteKey("rate_us_submitted");
    }
}

} // namespace
} // namespace pelmora::test
