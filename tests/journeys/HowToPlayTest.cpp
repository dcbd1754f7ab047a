/*
 * Plays through the introduction, both on a first launch and as a replay from the settings. The
 * tests follow its pages by their titles, and tell a first showing from a replay by the analytics
 * lines it leaves behind.
 */
#include "engine/io/Json.h"
#include "support/GameTest.h"

#include <algorithm>

namespace pelmora::test
{
namespace
{

class HowToPlayTest : public GameTest
{
public:
    void TapThroughAllPages()
    {
        // Each title is awaited before the tap, so that every Continue belongs to its own page;
        // the last one leaves the introduction.
        for (const char* title : {"Spot the difference", "Take a closer look", "Stuck? Use a hint", "Find them all"})
        {
            WaitForText(title);
            Tap("Continue");
        }
    }

    void WaitForText(std::string text)
    {
        // Capturing the text by reference is sound because the wait ends before this function
        // returns.
        WaitUntil(text, [&text](const auto& state) { return state.Shows(text); });
    }

    auto TutorialEvents() const
    {
        // Searches the whole serialized line, so the name counts wherever it stands in the event.
        return std::ranges::count_if(Outbox("analytics"), [](const Json& line) {
            return line.dump().find("onboarding_tutorial") != std::string::npos;
        });
    }
};

TEST_F(HowToPlayTest, AFirstLaunchLeadsThroughItToTheFirstPictureAndTheNextDoesNot)
{
    LaunchPastConsent();
    WaitForWindow("TutorialWindow");
    TapThroughAllPages();
    EXPECT_EQ(WaitForLevel(), "p1");
    EXPECT_GT(TutorialEvents(), 0);

    Quit();
    LaunchPastConsent();
    EXPECT_FALSE(State().HasWindow("TutorialWindow"));
}

TEST_F(HowToPlayTest, TheHintPageSpendsAHintInEveryLoopAndSkippingLandsInTheLibrary)
{
    LaunchPastConsent();
    // Two taps lead to the third page, the one about hints.
    Tap("Continue");
    Tap("Continue");
    // The counter falls from 2 to 1 in one loop and starts again at 2 in the next, so this order
    // proves two full loops.
    for (const std::string count : {"2", "1", "2", "1"})
        WaitUntil(
            count,
            [&count](const auto& state) {
                const auto* counter = state.Find("HintsLeft");
                return counter && counter->text == count;
            },
            5);

    Tap("Back");
    WaitForMenu();
    Game().WaitFor("Category.All");
}

TEST_F(HowToPlayTest, AReplayStartsOverReportsNothingAndReturnsToTheSettings)
{
    LaunchToMenu();
    Tap("Tab.Settings");
    // The second round shows that a replay left on page two begins again at page one.
    for (int showing = 0; showing < 2; ++showing)
    {
        Tap("HowToPlay");
        WaitForText("Spot the difference");
        Game().Wait(1);
        // Here a tap on the picture, not the button, moves the page on.
        Game().Tap(Vec2{225, 500});
        WaitForText("Take a closer look");
        EXPECT_FALSE(State().Shows("Spot the difference"));
        Tap("Back");
        WaitForMenu();
    }
    EXPECT_TRUE(State().FindTappable("Music"));
    EXPECT_EQ(TutorialEvents(), 0);
}

TEST_F(HowToPlayTest, APictureThatCannotStartOfflineLeavesThePlayerInTheLibrary)
{
    remoteConfig = R"({"picture_order": "p30,p31"})";
    LaunchPastConsent();
    WaitForWindow("TutorialWindow");
    // The connection goes while the pages are open, so the failure comes at the very end, when the
    // first picture should start. The player then lands in the library instead of in a broken
    // level.
    Game().SetOnline(false);
    Game().Wait(6);
    TapThroughAllPages();

    WaitForWindow("NotConnectionWindow");
    Tap("Close");
    WaitForMenu();
    Game().WaitFor("Category.All");
}

} // namespace
} // namespace pelmora::test
