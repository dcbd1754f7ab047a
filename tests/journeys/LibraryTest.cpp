/*
 * Leaves the library for a level and checks where the player arrives afterwards: the same
 * category, collection or scroll position, with overdue news shown at that point. Pictures are
 * tapped in the real list, while unlocks are written directly to the progress.
 */
#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "engine/io/Preferences.h"
#include "menu/Menu.h"
#include "menu/library/CategoriesPanel.h"
#include "progress/ProgressManager.h"
#include "support/GameTest.h"

namespace pelmora::test
{
namespace
{

class LibraryJourney : public GameTest
{
public:
    /// Taps a picture once its preview is there, wins it, and closes the result screen.
    void WinAndLeave(const std::string& key)
    {
        // Gives the preview time to load before the picture is tapped.
        Game().Wait(2);
        Tap(key);
        ASSERT_EQ(WaitForLevel(), key);
        FindDifferences();
        // Ads and the reward come in between.
        WaitUntil(
            "the way back",
            [this](const auto& state) {
                // The condition also acts: each time it is asked, it taps away what stands in the
                // way. Taps wait for unlocked input, and the reward window's Continue is used only
                // when no Close is there on the game screen.
                if (state.screen == "Game" && !state.inputLocked && state.FindTappable("Close"))
                    Game().Tap("Close");
                else if (state.HasWindow("RewardWindow") && state.FindTappable("Continue"))
                    Game().Tap("Continue");
                return state.screen == "Menu" && !state.inputLocked;
            },
            60);
        Game().Wait(1);
        EXPECT_TRUE(Progress().IsImageFinished(Progress().GetLevelInfo(key)));
    }

    std::string FirstPictureInView()
    {
        Game().Wait(2);
        // Nodes are kept in a local list because the iterator found below points into it. No
        // tappable picture gives an empty key.
        const std::vector<drive::NodeState> nodes = State().nodes;
        const auto cell =
            std::ranges::find_if(nodes, [](const auto& node) { return node.name == "Picture" && node.tappable; });
        return cell == nodes.end() ? "" : cell->key;
    }

    static ProgressManager& Progress() { return *MainManager::ProgressManager(); }
};

TEST_F(LibraryJourney, APictureIsWonAndAsksBeforeItIsPlayedAgain)
{
    LaunchToMenu();
    WinAndLeave("p4");
    EXPECT_EQ(Menu::Screen, TabScreen::library);

    // A picture already won opens a question instead of the level, and Restart then plays the same
    // picture.
    Tap("p4");
    WaitForWindow("RestartWindow");
    Tap("Restart");
    EXPECT_EQ(WaitForLevel(), "p4");
    Tap("Back");
    WaitForMenu();
    Game().Wait(1);
    EXPECT_TRUE(State().FindTappable("p4"));
}

TEST_F(LibraryJourney, TheWayBackLeadsToTheSameCategory)
{
    LaunchToMenu();
    Tap("Category.Animals");
    WinAndLeave(FirstPictureInView());
    EXPECT_EQ(CategoriesPanel::CategoryKey(), "Animals");

    // The unlocked picture is reached through the Bonus category, after the library has been
    // entered again.
    Progress().UnlockLevel("p13", "dynamic_link");
    Tap("Tab.Library");
    Game().Wait(1);
    Tap("Category.Bonus");
    WinAndLeave("p13");
    EXPECT_EQ(Menu::Screen, TabScreen::library);
}

TEST_F(LibraryJourney, TheWayBackLeadsToTheSameCollection)
{
    LaunchToMenu();
    // The book has to be unlocked before it is opened, so that its pictures can be played. Coming
    // back must reopen the book window over the collections, not just the tab.
    Progress().UnlockBook("book_seaside");
    Tap("Tab.Collections");
    Tap("book_seaside");
    WaitForWindow("BookWindow");
    WinAndLeave(FirstPictureInView());
    WaitForWindow("BookWindow");
    EXPECT_EQ(Menu::Screen, TabScreen::collections);
}

TEST_F(LibraryJourney, TheLibraryKeepsItsPlaceAfterALevelAndAfterALoadThatFailed)
{
    // Enough pictures for the list to scroll far beyond the first one. It must be set before the
    // launch.
    pictureCount = 80;
    LaunchToMenu();
    // The order matters: the second way stops the server for the rest of the test, and the first
    // still needs it to load a picture.
    const std::function<void(const std::string&)> ways[] = {
        [this](const std::string& key) {
            Tap(key);
            EXPECT_EQ(WaitForLevel(), key);
            Tap("Back");
        },
        // Without the server, a picture that was never downloaded cannot be opened.
        [this](const std::string& key) {
            StopServer();
            Tap(key);
            WaitForWindow("InfoWindow");
            Tap("Ok");
        },
    };
    for (const auto& way : ways)
    {
        // Well past the pictures that the level before has fetched ahead.
        Game().Wheel({225, 500}, -25);
        const std::string key = FirstPictureInView();
        // Guards the checks below: if the list had not scrolled, seeing the picture again would
        // prove nothing about the kept place.
        ASSERT_NE(key, "p1");
        way(key);
        WaitForMenu();
        EXPECT_TRUE(State().FindTappable(key));
        EXPECT_FALSE(State().FindTappable("p1"));
    }
}

TEST_F(LibraryJourney, NewsThatIsDueWaitsUntilThePlayerIsBackFromALevel)
{
    LaunchToMenu();
    Tap("Tab.Collections");
    // Stores the reward picture as news to be announced, while another tab is open. The brief
    // visit to the library then ends in a level before the news is shown, and it must not be lost
    // on the way.
    Preferences::SetString(GameConstants::UnlockEventRewardImageKey, "p13");
    Tap("Tab.Library");
    Game().Wait(0.6);
    Tap("p2");
    EXPECT_EQ(WaitForLevel(), "p2");

    Tap("Back");
    WaitForWindow("EventBonusOpenedWindow");
}

} // namespace
} // namespace pelmora::test
