/*
 * Plays levels to their win, loss or interruption, and checks what remains of finds, lives, time
 * and coins. Levels are started through the game manager, and outcomes are read both from the
 * screen and from the stored progress. Several tests restart the game between two steps, so that
 * they see what was saved rather than what was in memory. The last ones damage the storage or the
 * level files themselves and expect the game to recover.
 */
#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/documents/LevelInfo.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/nrbf/Nrbf.h"
#include "engine/render/Codecs.h"
#include "foundation/files/Serializer.h"
#include "play/GameController.h"
#include "play/GameManager.h"
#include "play/level/Zone.h"
#include "progress/ProgressManager.h"
#include "progress/UserDataModel.h"
#include "progress/currency/LivesController.h"
#include "progress/currency/ShopContainer.h"
#include "progress/pictures/LevelProgressData.h"
#include "support/GameTest.h"
#include "support/LevelFile.h"

#include <cmath>

namespace pelmora::test
{
namespace
{

class LevelJourney : public GameTest
{
public:
    // A test that assigns its own configuration replaces this one whole, including the 45 coins
    // for a timed picture.
    LevelJourney() { remoteConfig = R"({"ads_on_inter": 0, "coins_count_for_time_level": 45})"; }

    /// Goes past the dialogs that stand before some kinds of picture.
    void Start(const std::string& key) { Inject<GameManager>()->StartGame(Picture(key), "none"); }

    void Play(const std::string& key)
    {
        Start(key);
        ASSERT_EQ(WaitForLevel(), key);
    }

    /// Finds what is left, and closes the screens that follow. Returns the coins earned.
    int Win()
    {
        // The stock is read before the first find, so the difference holds everything the win
        // pays, up to the return to the menu.
        const int before = Stock(CurrencyType::Coin);
        FindDifferences();
        WaitUntil("the win screen", [](const auto& state) { return state.HasWindow("WinWindow"); });
        WaitUntil(
            "the way back",
            [this](const auto& state) {
                // The reward window is left by Continue, the other screens by Close. While input
                // is locked nothing is tapped, and the next look tries again.
                const char* button = state.HasWindow("RewardWindow") ? "Continue" : "Close";
                if (state.screen == "Game" && !state.inputLocked && state.FindTappable(button))
                    Game().Tap(button);
                return state.screen == "Menu" && !state.inputLocked;
            },
            60);
        return Stock(CurrencyType::Coin) - before;
    }

    void LoseByMisses(int misses)
    {
        for (int i = 0; i < misses; ++i)
        {
            // Checked before every miss, so the number passed in must be exact: a level lost too
            // early is reported with the count of misses it took.
            ASSERT_FALSE(State().inputLocked) << "lost after " << i;
            Miss();
        }
        WaitForWindow("LooseWindow");
    }

    void WatchVideo()
    {
        // Expects the lost window to be open. Its Continue starts the video, and closing that
        // leads back into the same level.
        Tap("Continue");
        Game().Wait(7);
        Tap("Close");
        WaitForLevel();
    }

    void Cache(const std::string& key, const std::function<void(LevelFile&)>& change)
    {
        // Builds a level file from the fixture, changes it and stores it under the given key, as
        // though that picture had been downloaded. The save is asynchronous, hence the short wait
        // before anyone starts the level.
        const auto file = Serializer::Deserialize<std::shared_ptr<LevelFile>>(ReadBytes(Fixture("farm.level")));
        change(*file);
        MainManager::DataManager()->SaveImageAsync(key, nrbf::Write(file));
        Game().Wait(0.1);
    }

    auto Found() { return std::ranges::count(State().level.value().zones, true, &drive::LevelState::Zone::found); }

    static ProgressManager& Progress() { return *MainManager::ProgressManager(); }
    static LevelInfoPtr Picture(const std::string& key) { return Progress().GetLevelInfo(key); }
    // Gives the live record, not a copy: a test can move a level's clock by writing to it.
    static LevelProgressData& Record(const std::string& key) { return *Progress().GetImageProgressData(Picture(key)); }
    static int Stock(CurrencyType type) { return Inject<ShopContainer>()->GetCurrencyCount(type); }
    static UserDataModel::LevelProgress Counts(const std::string& key)
    {
        return MainManager::DataManager()->UserData()->GetLevelProgress(key);
    }
};

TEST_F(LevelJourney, EachKindOfPicturePaysItsCoinsOnce)
{
    LaunchToMenu();
    // The order matters: p2 comes back at the end to show that a second win pays nothing, although
    // it starts with no finds and is counted as finished again.
    for (const auto& [key, coins] : {std::pair{"p2", 20}, {"p7", 30}, {"p9", 45}, {"p2", 0}})
    {
        Play(key);
        EXPECT_EQ(Found(), 0) << key;
        EXPECT_EQ(Win(), coins) << key;
        EXPECT_TRUE(Progress().IsImageFinished(Picture(key))) << key;
    }
    EXPECT_EQ(Counts("p2").FinishedCount, 2);
    EXPECT_TRUE(Progress().IsCollectedEventItem("event_p2"));
}

TEST_F(LevelJourney, FindsAndLivesSurviveARestartAndALossErasesThem)
{
    LaunchToMenu();
    Tap("p3");
    WaitForLevel();
    EXPECT_THAT(GameController::NextZoneKey, testing::StartsWith("local_hint_"));
    FindDifferences(2);
    Miss();

    Restart();
    Play("p3");
    EXPECT_EQ(Found(), 2);
    // One of the three lives was spent before the restart, so two more misses lose the level.
    LoseByMisses(2);
    Tap("Close");
    WaitForMenu();
    EXPECT_EQ(Counts("p3").LoseCount, 1);
    EXPECT_EQ(GameController::NextZoneKey, "");

    Restart();
    Play("p3");
    EXPECT_EQ(Found(), 0);
    // Three misses are needed again, which shows that the loss erased the spent life along with
    // the finds.
    LoseByMisses(3);
}

TEST_F(LevelJourney, AContinuedLevelGoesOnSavingItsFinds)
{
    LaunchToMenu();
    Play("p3");
    FindDifferences(2);
    LoseByMisses(3);
    WatchVideo();
    FindDifferences(1);

    Restart();
    Play("p3");
    EXPECT_EQ(Found(), 3);
    // The video gave back one life, and the restart kept it at one, so a single miss loses the
    // level. The finds from before the loss and after it are there together, 2 + 1 = 3.
    LoseByMisses(1);
    WatchVideo();
    EXPECT_EQ(Win(), 20);
}

TEST_F(LevelJourney, WithSharedLivesMissesAndContinuesChangeTheStock)
{
    remoteConfig = R"({"ads_on_inter": 0, "lifes_enabled": 1})";
    LaunchToMenu();
    Play("p3");
    LoseByMisses(3);
    // Each miss takes a life from the shared stock, and the video puts one back. While lives are
    // unlimited a miss leaves that one untouched.
    EXPECT_EQ(Stock(CurrencyType::Life), 0);
    WatchVideo();
    EXPECT_EQ(Stock(CurrencyType::Life), 1);

    Inject<LivesController>()->ActivateUnlimited(5);
    Miss();
    EXPECT_EQ(Stock(CurrencyType::Life), 1);
    EXPECT_EQ(Win(), 20);
}

TEST_F(LevelJourney, TimeRunsOutAndAVideoBuysMore)
{
    LaunchToMenu();
    Play("p9");
    FindDifferences(2);
    const int allowed = Picture("p9")->LevelTime();
    // Waits until about 2 seconds are left, then 3 more, so the end of the time falls between the
    // two checks.
    Game().Wait(allowed - Record("p9").SpendTime - 2);
    EXPECT_FALSE(State().inputLocked || State().HasWindow("LooseWindow"));
    Game().Wait(3);
    WaitForWindow("LooseWindow");
    EXPECT_FALSE(Progress().IsStarted(Picture("p9")));

    WatchVideo();
    EXPECT_EQ(Found(), 2);
    // About a minute has been added, less the moment that passed on the way back into the level.
    EXPECT_NEAR(Record("p9").TimeForLevel - Record("p9").SpendTime, 59, 2);
    // Coming back from the background opens the quit question, and the bought time must survive
    // it.
    Game().Pause();
    Game().Resume();
    WaitForWindow("QuitGameWindow");
    Tap("Continue");
    WaitForLevel();
    EXPECT_EQ(Win(), 45);
}

TEST_F(LevelJourney, ATimedPictureLostByLivesOffersMoreTimeOnlyWithFifteenSecondsOrLessLeft)
{
    remoteConfig = R"({"ads_on_inter": 0, "lifes_enabled": 1, "get_time_for_reward": 60})";
    LaunchToMenu();
    LivesController& lives = *Inject<LivesController>();
    for (const auto& [secondsLeft, offer] : {std::pair{15, "+60 seconds and a life"}, {16, "+1 life"}})
    {
        // Fills the stock to exactly three, so that the third miss is the one that loses in both
        // rounds.
        lives.Add(3 - lives.Count());
        Play("p9");
        Miss();
        Miss();
        // The clock is moved just before the last miss, so that hardly any time runs off. At 15
        // seconds the offer includes time, at 16 it is a life alone.
        Record("p9").SpendTime = static_cast<float>(Record("p9").TimeForLevel - secondsLeft);
        LoseByMisses(1);
        EXPECT_TRUE(State().Shows(offer)) << secondsLeft << " s left";
        Tap("Close");
        WaitForMenu();
    }
}

TEST_F(LevelJourney, TheClockStandsStillBehindAnAdOrTheQuitDialog)
{
    remoteConfig =
        R"({"ad_inter_start": 0, "ad_inter_delay": 1, "ads_inter_delay_game_screen": 1, "ad_inter_placements_off": "start_game"})";
    LaunchToMenu();
    Play("p9");
    const auto secondsCountedInTen = [this] {
        // Reads the record's clock around ten seconds of waiting: close to 10 while the player can
        // play, exactly 0 while something covers the level.
        const float before = Record("p9").SpendTime;
        Game().Wait(10);
        return Record("p9").SpendTime - before;
    };
    EXPECT_NEAR(secondsCountedInTen(), 10, 1);

    // With these settings a find brings up an ad, which is the window checked next.
    FindDifferences(1);
    ASSERT_FALSE(State().windows.empty());
    EXPECT_EQ(secondsCountedInTen(), 0);
    Tap("Close");

    Tap("Back");
    WaitForWindow("QuitGameWindow");
    EXPECT_EQ(secondsCountedInTen(), 0);
    Tap("Continue");
    EXPECT_NEAR(secondsCountedInTen(), 10, 1);

    Tap("Back");
    Tap("Quit");
    WaitForMenu();
    Play("p9");
    // Quitting a timed picture drops its finds, unlike the restart of an untimed one.
    EXPECT_EQ(Found(), 0);
}

TEST_F(LevelJourney, AHintIsPaidForOnceAndLetsTheTapThrough)
{
    LaunchToMenu();
    Play("p2");
    const int hints = Stock(CurrencyType::Hint);
    // The second tap comes while the first hint is still showing, and must not be charged.
    for (int taps = 0; taps < 2; ++taps)
    {
        Tap("Hint");
        Game().Wait(1);
        EXPECT_EQ(Stock(CurrencyType::Hint), hints - 1);
    }
    EXPECT_EQ(Counts("p2").SpendHintsCount, 1);

    // The hinted difference can still be found by a tap, after which another hint is possible.
    FindDifferences(1);
    EXPECT_EQ(Found(), 1);
    EXPECT_TRUE(Inject<GameController>()->CanHint());
}

TEST_F(LevelJourney, ALostConnectionEndsOnlyAPictureThatIsNotPackaged)
{
    LaunchToMenu();
    Play("p21");
    Game().SetOnline(false);
    WaitForWindow("NotConnectionWindow");
    Tap("Close");
    WaitForMenu();

    // Still offline: a picture packaged with the game can be started and won.
    Play("p2");
    EXPECT_EQ(Win(), 20);
}

TEST_F(LevelJourney, AWinWithoutRoomIsStoredWholeOrNotAtAllAndAheadOfTheNextOne)
{
    LaunchToMenu();
    const int coins = Stock(CurrencyType::Coin);
    // A folder in the place of the journal's temporary file makes every step of several files fail, as a full disk
    // would, where a record alone would still fit.
    const std::filesystem::path blocker = DataDir() / "steps.journal.tmp";
    // A write still queued would take the blocker's place for a moment.
    Files::Flush();
    std::filesystem::create_directory(blocker);
    Play("p2");
    // The player sees the win and its coins, though nothing of it reaches the disk. After the
    // restart both record and coins must be gone, for one without the other would be half a win.
    EXPECT_EQ(Win(), 20);
    Restart();
    EXPECT_FALSE(Progress().IsImageFinished(Picture("p2")));
    EXPECT_EQ(Stock(CurrencyType::Coin), coins);

    // Room comes back, and the next win lands behind the one that failed, with no pause or quit between them.
    Play("p2");
    EXPECT_EQ(Win(), 20);
    // The blocker goes without a restart in between, so the win of p2 is still in memory and must
    // be written together with that of p3.
    std::filesystem::remove(blocker);
    Play("p3");
    const int second = Win();
    Files::Flush();
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "Progress/p2.cfs"));
    // Read from the file itself, because the stock in memory would be right even if the first win
    // had never been stored.
    EXPECT_EQ(json::Get<int>(*json::Load(DataDir() / "preferences.json"), "remote_coins_count"), coins + 20 + second);
}

TEST_F(LevelJourney, ALevelWithAnOddNumberOfZonesOrTwoInOnePlaceCanBeWon)
{
    LaunchToMenu();
    // Adds a copy of the first zone as a separate object in the same place, which turns the
    // fixture's five zones into six.
    Cache("p21", [](LevelFile& file) { file.zones.push_back(std::make_shared<Zone>(*file.zones[0])); });
    Play("p21");
    ASSERT_EQ(State().level->zones.size(), 6u);
    EXPECT_GT(Win(), 0);
}

TEST_F(LevelJourney, ADamagedLevelFileIsReplacedByTheServers)
{
    const std::map<std::string, std::function<void(LevelFile&)>> damages{
        {"p21", [](LevelFile& file) { file.zones.clear(); }},
        {"p22", [](LevelFile& file) { file.zones = {std::make_shared<Zone>(0, std::nanf(""), 1)}; }},
        {"p23",
         [](LevelFile& file) {
             // Half the picture data is cut off behind an intact header. The single zone left
             // marks the file as the damaged one, so the count of at least five below proves a
             // replacement.
             file.second.resize(file.second.size() / 2);
             file.zones.resize(1);
         }},
        {"p24", [](LevelFile& file) {
             // A picture that decodes without error, but at 700 by 1100. It too keeps one zone to
             // be recognized by.
             file.second = Codecs::EncodeJpeg(Bitmap(700, 1100));
             file.zones.resize(1);
         }}};
    LaunchToMenu();
    for (const auto& [key, damage] : damages)
    {
        Cache(key, damage);
        Start(key);
        // A picture whose header is sound fails only as it is shown.
        if (key == "p23")
        {
            WaitForWindow("InfoWindow");
            Tap("Ok");
            WaitForMenu();
            // The first attempt ends in a message, and the second must load the server's file in
            // place of the cut one.
            Start(key);
        }
        WaitForLevel();
        EXPECT_GE(State().level->zones.size(), 5u) << key;
        // Ends the level directly, so the next picture can be started without a walk through the
        // menu.
        Inject<GameController>()->Dispose();
    }
}

} // namespace
} // namespace pelmora::test
