/*
 * Plays the tutorial of a first launch on picture p1: its lessons, a loss continued by a video, a
 * win and an early exit. SetUp launches with the fixture's config and stops inside the level, so
 * each test begins at the first lesson. Tests tap zones by index and read back the finds, the
 * windows and the saved step. TakeTheLessons comes before LoseAndWatchVideo, since misses during
 * the first lesson do not end the level.
 */
#include "app/MainManager.h"
#include "engine/io/Preferences.h"
#include "progress/ProgressManager.h"
#include "progress/currency/LivesController.h"
#include "progress/currency/ShopContainer.h"
#include "support/GameTest.h"

namespace pelmora::test
{
namespace
{

class TutorialJourney : public GameTest
{
public:
    void SetUp() override
    {
        remoteConfig = config;
        LaunchPastConsent();
        ASSERT_EQ(WaitForLevel(), "p1");
        Game().Wait(1);
    }

    // Needs an open level. The wait lets the tap take effect before the caller looks or taps
    // again.
    void TapZone(int index)
    {
        Game().Tap(State().level->zones.at(index).center);
        Game().Wait(1.2);
    }

    long Found()
    {
        const auto zones = State().level->zones;
        return std::ranges::count_if(zones, [](const auto& zone) { return zone.found; });
    }

    // Finds zones 0, 1 and 2 and leaves 3 and 4 for the test. The last wait covers the closing
    // message, which still locks the input 1.8 seconds after the tap.
    void TakeTheLessons()
    {
        TapZone(0);
        TapZone(1);
        Tap("Hint");
        Game().Wait(1.5);
        TapZone(2);
        Game().Wait(3);
    }

    void LoseAndWatchVideo()
    {
        // A loss locks the input, which ends the loop whatever the number of lives. The limit of
        // ten keeps it from running on if no loss comes.
        for (int i = 0; i < 10 && !State().inputLocked; ++i)
            Miss();
        WaitForWindow("LooseWindow");
        Tap("Continue");
        Game().Wait(7);
        Tap("Close");
        WaitForLevel();
    }

    static int Step() { return Preferences::GetInt("tutorial_step"); }

protected:
    // SetUp reads this after construction, so a derived fixture can replace it in its constructor.
    std::string config = R"({"tutorial_type": 0})";
};

class SharedLivesTutorial : public TutorialJourney
{
public:
    SharedLivesTutorial() { config = R"({"tutorial_type": 0, "lifes_enabled": 1})"; }
};

TEST_F(TutorialJourney, EachLessonTakesOnlyItsOwnTapAndTheLastFindWins)
{
    // Zone 1 belongs to the second lesson, so neither this tap nor the misses may count during the
    // first.
    TapZone(1);
    for (int i = 0; i < 10; ++i)
        Miss();
    EXPECT_EQ(Found(), 0);
    EXPECT_FALSE(State().FindTappable("Hint"));

    TapZone(0);
    EXPECT_EQ(Step(), 2);
    TapZone(1);
    TapZone(2);
    EXPECT_EQ(Found(), 2) << "the hint lesson takes no taps on the pictures";

    Tap("Hint");
    Game().Wait(1.5);
    TapZone(2);
    Game().Wait(1.8);
    EXPECT_TRUE(State().Shows("last 2"));
    EXPECT_TRUE(State().inputLocked);
    Game().Wait(1.2);

    // The two free finds are taken in reverse, as their order no longer matters after the lessons.
    TapZone(4);
    TapZone(3);
    WaitUntil("the result", [](const auto& state) { return !state.windows.empty() && !state.inputLocked; });
    const auto progress = MainManager::ProgressManager();
    EXPECT_TRUE(progress->IsImageFinished(progress->GetLevelInfo("p1")));
}

TEST_F(TutorialJourney, ALostTutorialGoesOnWithItsFinds)
{
    TakeTheLessons();
    LoseAndWatchVideo();
    EXPECT_EQ(Found(), 3);
    TapZone(3);
    TapZone(4);
    const auto progress = MainManager::ProgressManager();
    EXPECT_TRUE(progress->IsImageFinished(progress->GetLevelInfo("p1")));
}

TEST_F(SharedLivesTutorial, TheVideoAfterALossPutsALifeInTheStock)
{
    TakeTheLessons();
    LoseAndWatchVideo();
    EXPECT_EQ(Inject<ShopContainer>()->GetCurrencyCount(CurrencyType::Life), 1);
    // The first miss uses up the life in stock, and only the second one loses.
    Miss();
    Game().Wait(1);
    EXPECT_FALSE(State().HasWindow("LooseWindow")) << "the bought life is spent first";
    Miss();
    WaitForWindow("LooseWindow");
}

TEST_F(SharedLivesTutorial, AWinWithoutLivesLeftStillLeadsToTheLibrary)
{
    TakeTheLessons();
    LivesController& lives = *LivesController::Instance();
    while (lives.Count() > 0)
        lives.TryUse(1);
    TapZone(3);
    TapZone(4);
    WaitForWindow("WinWindow");
    EXPECT_FALSE(State().FindTappable("Close")) << "the first picture leads on to the next";
    Tap("Continue");
    WaitForWindow("NotEnoughLivesWindow");
    Tap("Close");
    WaitForWindow("WinWindow");
    // The window had no Close before. It is offered once the next picture has been refused for
    // want of lives.
    Tap("Close");
    WaitForMenu();
}

TEST_F(TutorialJourney, ASkippedTutorialDoesNotComeBack)
{
    TapZone(0);
    Tap("Back");
    WaitForMenu();
    EXPECT_EQ(Step(), 0);
    Quit();
    // The same call led into the tutorial in SetUp, so reaching the menu this time shows that the
    // skip was kept.
    LaunchPastConsent();
    WaitForMenu();
}

} // namespace
} // namespace pelmora::test
