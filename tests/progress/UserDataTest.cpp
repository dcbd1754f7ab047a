/*
 * Checks the stored user document, with its unlocks, completed collections and event items, and
 * the settings that record launches and sessions. The first group runs on the full progress
 * fixture and uses `Relaunch` to tell what was saved from what was just in memory. The second uses
 * the plain engine fixture, because `ApplicationData` needs none of the progress services.
 */
#include "progress/ProgressTest.h"

#include "app/MainManager.h"
#include "content/LibraryManager.h"
#include "content/documents/EventsModel.h"
#include "engine/core/Clock.h"
#include "engine/io/Preferences.h"
#include "engine/io/nrbf/Nrbf.h"
#include "progress/ApplicationData.h"

namespace pelmora::test
{
namespace
{

using testing::ElementsAre;

using Unlocks = ProgressTest;

TEST_F(Unlocks, SurviveARestartAndKeepTheirFirstSource)
{
    remote["energy_enabled"] = "1";
    Launch();
    Catalogue().UserData()->GetLevelProgress("a") = {.FinishedCount = 1, .LoseCount = 2, .SpendHintsCount = 3};
    Progress().UnlockLevel("b", "daily");
    // "a" is unlocked after "b" but an hour earlier by the clock, and comes first in the list
    // below.
    Clock::Skip(TimeSpan::FromHours(-1));
    Progress().UnlockLevel("a", "premium_level");
    // The second unlock changes nothing, so "premium_level" stays as the source.
    Progress().UnlockLevel("a", "daily");
    Progress().UnlockLevelEnergy("a");
    Progress().UnlockBook("sea");
    Progress().CompleteBook("sea");
    Progress().CompleteBook("sea");
    Progress().ResetLevelLoseCount(library[0]);
    // With false the save is left to the caller, and none follows, so "c" is gone after the
    // restart. This has to stay the last change: a later save of the document would take "c"
    // along.
    Progress().UnlockLevel("c", "left to the caller", false);

    Relaunch();
    UserDataModel& stored = *Catalogue().UserData();
    EXPECT_THAT(KeysOf(Progress().GetUnlockedBonusImages()), ElementsAre("a", "b"));
    EXPECT_EQ(stored.UnlockedImages.at("a").first, "premium_level");
    EXPECT_THAT(stored.CompletedBooks, ElementsAre("sea"));
    EXPECT_THAT(stored.GetLevelProgress("a"), testing::FieldsAre(1, 0, 3));
    EXPECT_TRUE(Progress().IsUnlockedBook("sea") && Progress().IsUnlockedLevelEnergy("a"));
    EXPECT_FALSE(Progress().IsUnlockedBook("farm") || Progress().IsUnlockedLevelEnergy("b"));
}

TEST_F(Unlocks, ThatCouldNotBeSavedAreSavedOnceThereIsRoom)
{
    Launch();
    Progress().UnlockLevel("a", "daily");
    // Lets the save of "a" finish before the folder gets in the way.
    Wait(0.1);
    // A folder in the place of the temporary file makes every save fail, as a full disk would.
    auto blocker = DataDir() / "Downloads" / MainManager::GameConfig()->UserDataFileName;
    // Appends to the file name itself, where `/=` would add another path component.
    blocker += ".tmp";
    const auto unlockWithoutRoom = [&](const std::string& key) {
        std::filesystem::create_directory(blocker);
        Progress().UnlockLevel(key, "daily");
        Wait(0.1);
        std::filesystem::remove(blocker);
    };

    // Room comes back, and the game goes to the background, or quits, with nothing new to save.
    unlockWithoutRoom("b");
    Pause();
    Wait(0.1);
    Relaunch();
    // Here the quit alone has to repeat the save, with no `Pause` before it.
    unlockWithoutRoom("c");
    Relaunch();
    EXPECT_THAT(KeysOf(Progress().GetUnlockedBonusImages()), ElementsAre("a", "b", "c"));
}

TEST_F(Unlocks, EverythingIsOpenWhileItsCurrencyIsSwitchedOff)
{
    remote["disable_coins_levels"] = "1";
    Launch();
    // Nothing was unlocked and "any" names nothing. Collections are open through the setting
    // above, energy because `energy_enabled` is not set.
    EXPECT_TRUE(Progress().IsUnlockedBook("any") && Progress().IsUnlockedLevelEnergy("any"));
}

TEST_F(Unlocks, MadeBeforeTheDocumentIsLoadedAreAddedToIt)
{
    Launch();
    Progress().UnlockLevel("a", "daily");
    // "a" is in the stored document, but this launch does not wait for it to load.
    Relaunch({}, UserData::NotYet);

    Progress().UnlockLevel("b", "dynamic_link", false);
    Progress().UnlockBook("sea");
    Progress().CollectEventItem("spring", "c", DateTime::Now());
    // Until then queries answer false, even for "a", which was unlocked before the restart.
    EXPECT_FALSE(Progress().IsUnlockedLevel("a") || Progress().IsCompletedEvent("spring"));
    Wait(1);
    Await(Catalogue().GetUserData());
    // The frame after loading lets the waiting changes join the document; the relaunch then proves
    // that they were saved with it.
    Step();

    Relaunch();
    EXPECT_THAT(KeysOf(Progress().GetUnlockedBonusImages()), ElementsAre("a", "b"));
    // The item was collected as "c" and is kept under "event_c".
    EXPECT_TRUE(Progress().IsUnlockedBook("sea") && Progress().IsCollectedEventItem("spring", "event_c"));
}

TEST_F(Unlocks, AnEventIsCompleteWhenEachOfItsPresentItemsIsCollected)
{
    Launch();
    EventsModel events;
    ASSERT_TRUE(events.Parse(R"({"spring": {"start_date": "2026-03-01", "items": {"event_a": {}, "event_b": {}}},
                                 "empty":  {"start_date": "2026-03-02"}})"));
    WriteBytes(DataDir() / "Downloads" / MainManager::GameConfig()->EventsFileName, nrbf::Write(events));
    MainManager::SetLibraryManager(std::make_shared<LibraryManager>(&Progress()));
    MainManager::RoutineHost().StartRoutine(Catalogue().UpdateDataFromServer());
    ASSERT_TRUE(WaitUntil([&] { return Catalogue().EventsData() != nullptr; }));

    // "withdrawn" is counted although the event has no such item, and the second "a" is not. That
    // makes two, as many as the event has items, yet it is incomplete because "event_b" is
    // missing.
    for (const char* picture : {"withdrawn", "a", "a"})
        Progress().CollectEventItem("spring", picture, DateTime::Now());
    EXPECT_EQ(Progress().GetCollectedItemsCount("spring"), 2);
    EXPECT_FALSE(Progress().IsCompletedEvent("spring"));

    // Unlocking an item does not collect it, and an item that is in no event cannot be unlocked.
    Progress().UnlockEventItem("event_b");
    Progress().UnlockEventItem("event_nowhere");
    EXPECT_TRUE(Progress().IsUnlockedEventItem("event_b") && Progress().IsCollectedEventItem("event_a"));
    EXPECT_FALSE(Progress().IsUnlockedEventItem("event_nowhere") || Progress().IsCollectedEventItem("event_b"));

    Progress().CollectEventItem("spring", "b", DateTime::Now());
    EXPECT_TRUE(Progress().IsCompletedEvent("spring"));
    // "empty" has no items and is not counted as completed.
    EXPECT_EQ(Progress().GetCompletedEventsCount(), 1);
}

using Launches = EngineTest;

TEST_F(Launches, TheFirstIsStampedOnceAndLaterDaysAreCounted)
{
    EXPECT_EQ(ApplicationData::LastAppOpenTime(), DateTime::MinValue());
    // Unix seconds for noon on 11 March 2026, the same moment that `first_open` holds as text.
    EXPECT_EQ(Preferences::GetString("install_date"), "1773230400");
    EXPECT_EQ(Preferences::GetString("first_lib_reorder"), "03/11/2026 00:00:00");
    EXPECT_EQ(Preferences::GetString("oldUser"), "0");
    EXPECT_EQ(Preferences::GetInt("cur_num_time_int"), -1);
    ApplicationData::SetLastPaintedKey("a");

    // From noon, 11 hours reach 23:00 on the same day and 2 more reach 01:00 on the next. The last
    // step skips ten days but adds one, because days with a launch are counted, not days gone by.
    for (const auto& [hoursAway, day] : {std::pair{11, 0}, {2, 1}, {1, 1}, {240, 2}})
    {
        const DateTime previous = ApplicationData::CurrentAppOpenTime();
        Restart();
        Clock::Skip(TimeSpan::FromHours(hoursAway));
        EXPECT_EQ(ApplicationData::GameDayNumber(), day);
        EXPECT_EQ(ApplicationData::LastAppOpenTime(), previous);
    }
    EXPECT_EQ(Preferences::GetString("first_open"), "03/11/2026 12:00:00");
    EXPECT_EQ(ApplicationData::LastPaintedKey(), "a");
    // The key itself survives restarts; its counterpart for the session starts empty.
    EXPECT_EQ(ApplicationData::LastPaintedKeyInThisSession(), "");
}

TEST_F(Launches, ADeviceThatHasCountedSessionsIsAnOldUsers)
{
    // The next session is 0x1234, whose hexadecimal digits open the session id below.
    Preferences::SetInt("session", 0x1233);
    EXPECT_TRUE(ApplicationData::OldUser() && ApplicationData::UserVersion_1_7().Value());
    EXPECT_EQ(ApplicationData::CurrentNumberTimeInterval(), 10'000'000);

    ApplicationData::NextSession({});
    EXPECT_THAT(ApplicationData::UniqueSessionId(), testing::MatchesRegex("1234.{4}-.{4}-4.{3}-.{4}-.{12}"));
}

} // namespace
} // namespace pelmora::test
