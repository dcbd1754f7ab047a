/*
 * Follows the player through the windows around a level: rewards, wins and losses, links, the
 * energy and lives dialogs, hints, ratings, events and daily pictures. Every test begins with
 * Start, which fixes the remote config and launches to the menu; the progress, stock and
 * controller singletons are used only after that. A picture is then entered by a link, through the
 * library or from the daily tab, and played with the shared helpers. Outcomes are read both from
 * the open windows and from the player's stock, so a window that appears without its effect is
 * noticed as well.
 */
#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/documents/EventsModel.h"
#include "engine/io/Json.h"
#include "engine/render/Codecs.h"
#include "platform/device/Device.h"
#include "progress/ProgressManager.h"
#include "progress/UserDataModel.h"
#include "progress/currency/EnergyController.h"
#include "progress/currency/LivesController.h"
#include "progress/currency/ShopContainer.h"
#include "support/GameTest.h"

#include <set>

namespace pelmora::test
{
namespace
{

using testing::ElementsAre;

struct WindowsJourney : GameTest
{
    /// Without interstitials or requests for a rating, unless `config` brings them back.
    void Start(const Json& config = Json::object())
    {
        Json all{{"ads_on_inter", 0}, {"rate_us_counts", "900,901"}};
        // Keys given by the test replace the defaults of the same name, as the rating test does
        // with rate_us_counts. The merged text must be in place before the launch.
        all.update(config);
        remoteConfig = all.dump();
        LaunchToMenu();
        Game().Wait(1);
    }

    void OpenByLink(const std::string& key)
    {
        Game().OpenLink("differences://notification?level_id=" + key);
        // A failed assertion leaves only this helper, and the calling test still goes on.
        ASSERT_EQ(WaitForLevel(), key);
    }

    // For a first win only: a picture won before pays nothing and goes straight to the win screen,
    // so the wait for the reward would fail.
    void WinAndCollect()
    {
        FindDifferences();
        WaitForWindow("RewardWindow");
        Tap("Continue");
    }

    void WatchVideo()
    {
        WaitForWindow("FullScreenAd");
        // Gives the video time to run until its Close can be tapped.
        Game().Wait(6);
        Tap("Close");
    }

    /// Scrolls the library until the picture is in view, and taps it.
    void TapPicture(const std::string& key)
    {
        // Stops scrolling as soon as the picture can be tapped. The limit keeps a missing picture
        // from scrolling forever.
        for (int turn = 0; turn < 100 && !State().FindTappable(key); ++turn)
        {
            Game().Wheel({225, 600}, -1);
            Game().Wait(0.3);
        }
        // Lets the list come to rest, so that the tap meets the picture where it is seen.
        Game().Wait(1);
        Tap(key);
    }

    static int Stock(CurrencyType type) { return ShopContainer::Instance()->GetCurrencyCount(type); }
    static ProgressManager& Progress() { return *MainManager::ProgressManager(); }
};

TEST_F(WindowsJourney, AWinIsDoubledOnceSavedToTheGalleryAndLeadsToTheNextPicture)
{
    Start({{"skip_x2_btn_win_levels_count", 0}});
    OpenByLink("p3");
    FindDifferences();
    WaitForWindow("RewardWindow");
    Tap("Double");
    WatchVideo();
    WaitForWindow("WinWindow");
    // A plain first win ends at 120 in the next test. The doubled one ends at 140, so the reward
    // is 20 on top of 100, paid twice and no more.
    EXPECT_EQ(Stock(CurrencyType::Coin), 140);

    Tap("Save");
    WaitUntil("the saved picture", [](const auto& state) { return state.Shows("Saved"); });
    // Reads the file back from disk, as the word on the button alone would not prove that a
    // picture was written.
    EXPECT_EQ(Codecs::Probe(ReadBytes(DataDir() / "Pelmora/p3.jpg")).value().width, 1425);

    Tap("Continue");
    // No level may be open between two pictures, so its presence is checked before its key.
    WaitUntil("the next picture", [](const auto& state) { return state.level && state.level->key != "p3"; });
}

TEST_F(WindowsJourney, ALinkToAFinishedPictureStartsItOverAndDoesNotPayAgain)
{
    Start();
    for (const bool firstTime : {true, false})
    {
        OpenByLink("p3");
        // The second win brings no reward window, and the coins stay at the 120 of the first
        // round.
        firstTime ? WinAndCollect() : FindDifferences();
        WaitForWindow("WinWindow");
        Tap("Close");
        WaitForMenu();
        EXPECT_EQ(Stock(CurrencyType::Coin), 120);
    }
}

TEST_F(WindowsJourney, OnlyTheHostOfALinkDecidesWhatItDoes)
{
    Start();
    // The first link names the page only in its query, under another host. The second has the
    // right host but an id that is a path and not a key.
    for (const char* link : {"differences://notification?key=page&id=p13", "differences://page?id=../p13"})
        Game().OpenLink(link);
    Game().Wait(2);
    EXPECT_FALSE(Progress().IsUnlockedLevel("p13"));

    // The well-formed link works, so p13 could have been unlocked and the two before it were
    // really ignored.
    Game().OpenLink("differences://page?id=p13");
    WaitForWindow("BonusOpenedWindow");
    Tap("Play");
    EXPECT_EQ(WaitForLevel(), "p13");
}

TEST_F(WindowsJourney, APageLinkAnnouncesOnlyPicturesThatTheBonusTabShows)
{
    Start();
    // Unlocked beforehand, so for p9 the link must stay silent and change nothing, while the other
    // two keys must stay locked.
    Progress().UnlockLevel("p9", "coins");
    for (const char* key : {"p7", "d20261226_1", "p9"})
    {
        Game().OpenLink(fmt::format("differences://page?id={}", key));
        Game().Wait(2);
        EXPECT_THAT(State().windows, testing::IsEmpty()) << key;
        // The string_view makes this compare the text and not the two pointers.
        EXPECT_EQ(Progress().IsUnlockedLevel(key), key == std::string_view("p9")) << key;
    }

    // The same link twice: the first unlocks the picture and announces it, the second finds it
    // unlocked and only gives a notice.
    for (const auto& [window, button] : {std::pair{"BonusOpenedWindow", "Close"}, {"InfoWindow", "Ok"}})
    {
        Game().OpenLink("differences://page?id=p13");
        WaitForWindow(window);
        Tap(button);
        WaitForMenu();
        EXPECT_TRUE(State().FindTappable("p13"));
    }

    // Finished, and hidden by the player's switch: the notice says where it went instead.
    Progress().CompleteLevel("p13", false);
    Tap("Tab.Settings");
    Tap("HideCompleted");
    Game().OpenLink("differences://page?id=p13");
    WaitForWindow("InfoWindow");
    EXPECT_TRUE(State().Shows("You have finished it already. Completed pictures are hidden: switch off “Hide completed "
                              "pictures” in Settings to see it again."));
    Tap("Ok");
    WaitForMenu();
    EXPECT_FALSE(State().Find("p13"));
}

TEST_F(WindowsJourney, ABonusLinkDuringAPictureOpenedByALinkIsAnnouncedOnTheReturn)
{
    Start();
    OpenByLink("p7");
    // Arrives in the middle of a level, and the announcement is expected only after Back.
    Game().OpenLink("differences://page?id=p13");
    Game().Wait(2);
    Tap("Back");
    WaitForWindow("BonusOpenedWindow");
}

TEST_F(WindowsJourney, APictureThatCannotBeLoadedSaysSoAndLeadsBackToTheMenu)
{
    Start();
    // Stopped after the launch, so the menu is there but the picture can no longer be fetched.
    StopServer();
    Game().OpenLink("differences://notification?level_id=p33");
    WaitForWindow("InfoWindow");
    Tap("Ok");
    WaitForMenu();
}

TEST_F(WindowsJourney, TheEnergyDialogCanBeLeftAndAVideoOrARefillLetsThePlayerIn)
{
    Start({{"energy_enabled", 1}, {"gift_end_energy_days", "[99]"}});
    EnergyController& energy = *EnergyController::Instance();
    // Spends the whole stock at once, so that the next picture cannot be paid for.
    energy.TryUse(energy.Count());
    TapPicture("p2");
    WaitForWindow("NotEnoughEnergyWindow");
    Tap("Close");
    WaitForMenu();

    TapPicture("p2");
    Tap("Video");
    WatchVideo();
    EXPECT_EQ(WaitForLevel(), "p2");
    // The video pays for this one attempt and leaves nothing in stock, so the next picture opens
    // the dialog again.
    EXPECT_EQ(energy.Count(), 0);
    Tap("Back");
    WaitForMenu();

    TapPicture("p3");
    WaitForWindow("NotEnoughEnergyWindow");
    Game().Pause();
    // An hour passes while the game is paused. On the return the refill lets the waiting player in
    // without another tap.
    Game().Skip(3600);
    Game().Resume();
    EXPECT_EQ(WaitForLevel(), "p3");
}

TEST_F(WindowsJourney, TheEnergyDialogShowsTheCountersInTheTopBarAndATapOnOneEndsTheWaitForARefill)
{
    Start({{"energy_enabled", 1}, {"lifes_enabled", 1}, {"gift_end_energy_days", "[99]"}});
    EnergyController& energy = *EnergyController::Instance();
    for (const char* counter : {"Energy", "Lives", "Coins"})
    {
        // Repeated in each round, because the hour skipped in the round before can refill the
        // stock.
        energy.TryUse(energy.Count());
        Game().Wait(0.1);
        // Measured before the dialog opens, to show that the counter does not move when it does.
        const Rect inTopBar = State().Find("Energy")->rect;
        TapPicture("p2");
        WaitForWindow("NotEnoughEnergyWindow");
        EXPECT_EQ(State().FindTappable("Energy")->rect, inTopBar);
        // Ends the wait, so the refill after the skipped hour must leave the dialog open, unlike
        // in the test above.
        Tap(counter);
        Game().Pause();
        Game().Skip(3600);
        Game().Resume();
        Game().Wait(2);
        ASSERT_TRUE(State().HasWindow("NotEnoughEnergyWindow")) << "a refill closed it after a tap on " << counter;
        Tap("Close");
        WaitForMenu();
    }
}

TEST_F(WindowsJourney, EnergyPaysForOneAttemptAndTheWinScreenAsksForMoreWhenShort)
{
    // The long restore time keeps refills out of the test, so the stock changes only by what is
    // paid or given.
    Start({{"energy_enabled", 1}, {"energy_restore_time", 100000}, {"gift_end_energy_placements", "none"}});
    EnergyController& energy = *EnergyController::Instance();
    const int full = energy.Count();
    const int price = energy.LevelPrice();
    TapPicture("p2");
    WaitForLevel();
    Tap("Back");
    WaitForMenu();
    TapPicture("p2");
    WaitForLevel();
    // The picture was entered twice but paid for once, because leaving by Back keeps the payment
    // for the next entry.
    EXPECT_EQ(energy.Count(), full - price) << "leaving does not use up the payment";

    for (int miss = 0; miss < 3; ++miss)
        Miss();
    WaitForWindow("LooseWindow");
    Tap("Close");
    WaitForMenu();
    TapPicture("p2");
    WaitForLevel();
    EXPECT_EQ(energy.Count(), full - 2 * price) << "a loss does";

    // Leaves exactly one unit, too little for the next picture. The video then covers that
    // attempt, and the one unit is still there at the end.
    energy.TryUse(energy.Count() - 1);
    WinAndCollect();
    WaitForWindow("WinWindow");
    Tap("Continue");
    WaitForWindow("NotEnoughEnergyWindow");
    Tap("Video");
    WatchVideo();
    WaitUntil("the next picture", [](const auto& state) { return state.level && state.level->key != "p2"; });
    EXPECT_EQ(energy.Count(), 1);
}

TEST_F(WindowsJourney, WithoutLivesAVideoGivesOneAndAGiftMakesThemUnlimitedOnceADay)
{
    Start({{"lifes_enabled", 1}, {"gift_end_lives_placements", "Library"}});
    LivesController& lives = *LivesController::Instance();
    while (lives.Count() > 0)
        lives.TryUse(1);
    TapPicture("p2");
    WaitForWindow("NotEnoughLivesWindow");
    Tap("Video");
    WatchVideo();
    WaitForLevel();
    EXPECT_EQ(lives.Count(), 1);

    // The life from the video was the only one, so a single miss loses.
    Miss();
    WaitForWindow("LooseWindow");
    Tap("Close");
    WaitForWindow("GiftWindow");
    Tap("Claim");
    WaitForMenu();
    EXPECT_TRUE(lives.IsUnlimited());
}

TEST_F(WindowsJourney, AVideoThatCannotPlayOfflineEndsTheLivesDialogAlsoWhenALinkMetTheSameNotice)
{
    Start({{"lifes_enabled", 1}, {"gift_end_lives_placements", "none"}});
    LivesController& lives = *LivesController::Instance();
    while (lives.Count() > 0)
        lives.TryUse(1);
    // Cut only now, as the launch itself ran with a connection.
    Game().SetOnline(false);
    TapPicture("p1");
    WaitForWindow("NotEnoughLivesWindow");
    Tap("Video");
    WaitForWindow("NotConnectionWindow");
    // A link to a picture that needs the connection meets the same notice, which answers both.
    Game().OpenLink("differences://notification?level_id=p23");
    Game().Wait(1);
    // The exact list shows that the link did not stack a second notice on the first. Closing the
    // one that is there ends the dialog below it too.
    EXPECT_THAT(State().windows, ElementsAre("NotEnoughLivesWindow", "NotConnectionWindow"));
    Tap("Close");
    WaitForMenu();
}

TEST_F(WindowsJourney, SpecialAndTimedPicturesAreIntroducedFirst)
{
    Start();
    TapPicture("p7");
    WaitForWindow("SpecialLevelWindow");
    Tap("Play");
    // The special picture costs a video after Play, while the timed one further down starts at
    // once.
    WatchVideo();
    EXPECT_EQ(WaitForLevel(), "p7");

    // Leaves the level by a new run, so that the library is there for the second picture.
    Restart();
    TapPicture("p9");
    WaitForWindow("TimeLevelTutorialWindow");
    Tap("Play");
    EXPECT_EQ(WaitForLevel(), "p9");
}

TEST_F(WindowsJourney, AVideoBuysAHint)
{
    // With no hints to begin with, the first tap on Hint offers the pack instead of giving a hint.
    Start({{"hints_count_start", 0}});
    OpenByLink("p3");
    Tap("Hint");
    WaitForWindow("HintPackWindow");
    Tap("Video");
    WatchVideo();
    WaitForLevel();
    // The video only adds the hint to the stock. It takes a second tap to spend it, which is also
    // noted in the progress of the picture.
    EXPECT_EQ(Stock(CurrencyType::Hint), 1);

    Tap("Hint");
    Game().Wait(1);
    EXPECT_EQ(Stock(CurrencyType::Hint), 0);
    EXPECT_EQ(MainManager::DataManager()->UserData()->GetLevelProgress("p3").SpendHintsCount, 1);
}

TEST_F(WindowsJourney, ARatingIsAskedForInPlaceOfAnAd)
{
    // Replaces the high counts from Start, so that the first win already asks.
    Start({{"rate_us_counts", "1,5"}});
    OpenByLink("p3");
    FindDifferences();
    WaitForWindow("RateUsWindow");
    Game().Shot(DataDir() / "asked.png");
    const Bitmap frame = Codecs::Decode(ReadBytes(DataDir() / "asked.png")).value();
    std::set<std::tuple<int, int, int>> colours;
    // Samples a band near the top of the frame, every second row and third column. A flat
    // background would give few colours, a picture gives more than a hundred.
    for (int y = 100; y < 200; y += 2)
    {
        for (int x = 0; x < frame.Width(); x += 3)
            colours.insert({frame.At(x, y).r, frame.At(x, y).g, frame.At(x, y).b});
    }
    EXPECT_GT(colours.size(), 100U) << "the finished picture stays in sight above the dialog";
    Tap("Rate");
    WaitForWindow("RewardWindow");
    EXPECT_THAT(platform::Use<platform::Device>().OpenedUrls(), ElementsAre("market://details?id=com.example.pelmora"));
}

TEST_F(WindowsJourney, FindingEveryItemOfAnEventAnnouncesItsPrizeAndThenShowsTheWin)
{
    Start();
    const std::shared_ptr<EventInfo> event = MainManager::DataManager()->EventsData()->CurrentEvent();
    for (const std::string& item : event->Items.Keys())
    {
        // Item keys carry a prefix before the key of their picture: event_p3 would become p3.
        OpenByLink(item.substr(std::string("event_").size()));
        // The wait stands in the loop's step, so it follows each of the four single finds, the
        // last one included. WinAndCollect then finds the rest.
        for (int zone = 0; zone < 4; ++zone, Game().Wait(4))
            FindDifferences(1);
        WinAndCollect();
        // True only once the last item is found. The prize window then comes before the win screen
        // and has to be closed first.
        if (Progress().IsCompletedEvent(event->key))
        {
            WaitForWindow("EventBonusOpenedWindow");
            Tap("Close");
        }
        WaitForWindow("WinWindow");
        Tap("Close");
        WaitForMenu();
    }
    EXPECT_TRUE(Progress().IsUnlockedLevel(event->Reward.Values().front()->key));
}

TEST_F(WindowsJourney, ADayOfFivePicturesIsPlayedThrough)
{
    Start();
    Tap("Tab.Daily");
    // Three pages on from the one shown first lies the day whose keys are expected below.
    for (int page = 0; page < 3; ++page)
        Tap("Next");
    Tap("Play");
    // One video opens the whole day, as none is watched between its five pictures.
    WatchVideo();
    for (int picture = 1; picture <= 5; ++picture)
    {
        EXPECT_EQ(WaitForLevel(), fmt::format("d20261226_{}", picture));
        WinAndCollect();
        WaitForWindow("DailyWinWindow");
        // Waits for the count, which runs from 1/5 to 5/5, as it need not be there as soon as the
        // window opens.
        WaitUntil("the day's count", [&](const auto& state) { return state.Shows(fmt::format("{}/5", picture)); });
        // Leads to the next picture of the day, and after the fifth back to the menu.
        Tap("Continue");
    }
    WaitForMenu();
}

} // namespace
} // namespace pelmora::test
