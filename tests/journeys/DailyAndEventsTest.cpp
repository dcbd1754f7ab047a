/*
 * Drives the running game through its menu, covering the turning banners, the daily calendar with
 * its trophies, the events page and the badges on the tabs. Tests reach the player's side by
 * tapping nodes by name, and set up long histories by writing straight to the progress manager. A
 * page that is already open is left and entered again after such a write, so that it shows the new
 * state. The expectations lean on the game's own clock, which stands at December 26, 2026 unless a
 * test sets or skips it. Helpers that press on through ads and result screens join the two halves
 * of a journey, from menu to level and back.
 */
#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/documents/EventsModel.h"
#include "content/documents/LevelInfo.h"
#include "content/textures/TexturesManager.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/io/Json.h"
#include "engine/scene/Stage.h"
#include "menu/banners/BannerScroller.h"
#include "menu/daily/DailyLevelsSubtab.h"
#include "menu/daily/DailyTab.h"
#include "menu/events/EventQueries.h"
#include "progress/ApplicationData.h"
#include "progress/ProgressManager.h"
#include "support/GameTest.h"
#include "ui/theme/DeviceThemeWrapper.h"

#include <algorithm>

namespace pelmora::test
{
namespace
{

// Shared by the three aliases below, which exist so that the test names are grouped by page.
class MenuPagesTest : public GameTest
{
protected:
    /// As a player who has read both explanations.
    void LaunchAsRegular()
    {
        // The flags are set after the launch and before a tab is opened, so the first visit to
        // either page shows no explanation window. The wait keeps tests from reading the calendar
        // or the events while the library is still being updated.
        LaunchToMenu();
        ApplicationData::SetDailyTabOpened(true);
        ApplicationData::SetEventsTabOpened(true);
        WaitUntil("the library update", [](const auto&) { return MainManager::DataManager()->IsLibraryUpdated(); });
    }

    void Open(std::string_view name)
    {
        // The pause lets the change of page settle. A test that cares about the very first frame
        // has to use Tap directly.
        Tap(name);
        Game().Wait(0.6);
    }

    std::string TextOf(std::string_view name)
    {
        // One snapshot serves both lookups, so the node cannot vanish between them. A missing node
        // gives a readable text that fails the comparison instead of a null access.
        const drive::ScreenState state = State();
        return state.Find(name) ? state.Find(name)->text : "(not shown)";
    }

    int CountOf(std::string_view name)
    {
        // Several nodes may share a name, as the calendar cells called "OtherDay" do, so this
        // counts them all where Find would give one.
        return static_cast<int>(std::ranges::count(State().nodes, name, &drive::NodeState::name));
    }

    bool CanTap(std::string_view name) { return State().FindTappable(name) != nullptr; }

    // Searches the live scene rather than a snapshot, and so also reaches nodes that are switched
    // off, which the checks for a hidden banner or badge depend on. The result is dereferenced
    // unchecked: the carousel must be on the stage and the name must exist.
    static Node& NodeOf(std::string_view name) { return *Carousel().GetNode().GetScene().Root().Find(name); }
    static bool HasBadge(std::string_view tab) { return NodeOf(tab).Find("Badge")->IsActive(); }

    // Completes the first pictures of a day in 2026 without playing them. Indices start at 0 while
    // the keys end in 1 to 5, so Finish(12, 26, 4) completes d20261226_1 to d20261226_4 and leaves
    // d20261226_5 as the next one.
    static void Finish(int month, int day, int pictures = 5)
    {
        for (int i = 0; i < pictures; ++i)
            MainManager::ProgressManager()->CompleteLevel(DailyTab::Calendar().Item(2026, month)->Item(day, i)->Key(),
                                                          false);
    }

    void WatchVideo()
    {
        // Seven seconds outlast the video. The close button is optional here, because callers go
        // on with helpers that close whatever is still in the way.
        Game().Wait(7);
        if (CanTap("Close"))
            Tap("Close");
    }

    /// Closes ads, rewards and result screens as they come, until that screen shows without a window.
    void PressOnTo(std::string_view screen)
    {
        // Looks every 2 seconds, for at most 30 rounds. Both conditions must hold in the same
        // snapshot, since the wanted screen may already be there beneath a window.
        for (int seconds = 0; seconds < 60; seconds += 2)
        {
            Game().Wait(2);
            const drive::ScreenState state = State();
            if (state.screen == screen && state.windows.empty())
                return;
            // Close goes before Continue when both can be tapped.
            if (CanTap("Close") || CanTap("Continue"))
                Tap(CanTap("Close") ? "Close" : "Continue");
        }
        // FAIL returns from this function alone, so a caller still runs its next line after the
        // failure is recorded.
        FAIL() << "never came to " << screen;
    }

    std::string StartedLevel()
    {
        // The level is read after the ads are gone, so the key belongs to the picture that can
        // really be played.
        PressOnTo("Game");
        return WaitForLevel();
    }

    void WinAndLeave()
    {
        FindDifferences();
        // The result window has to be seen first. Pressing on at once could close it unnoticed,
        // and the test would pass without a daily result.
        WaitUntil("the daily result", [](const auto& state) { return state.HasWindow("DailyWinWindow"); });
        Game().Wait(4);
        PressOnTo("Menu");
    }

    static BannerScroller& Carousel() { return *Stage::Current().Find<BannerScroller>(); }
    // An empty name means that no banner is current, which is how a resting carousel shows itself.
    static std::string Banner() { return Carousel().Current() ? Carousel().Current()->RectTransform().Name() : ""; }

    void TapBanner(std::string_view name)
    {
        // The carousel turns by itself, so the wanted banner is awaited and tapped while it is
        // current. The tap goes to the common "Banners" node, which leads wherever the current
        // banner points.
        WaitUntil(name, [name](const auto&) { return Banner() == name; });
        Tap("Banners");
    }

    void Swipe(float pixels)
    {
        // Positive pixels drag to the right and bring back the banner before; negative ones bring
        // the next.
        const Vec2 middle = State().Find("Banners")->rect.Center();
        Game().Drag(middle, middle + Vec2{pixels, 0});
        Game().Wait(0.6);
    }
};

using CarouselTest = MenuPagesTest;
using DailyPageTest = MenuPagesTest;
using EventsPageTest = MenuPagesTest;

TEST_F(CarouselTest, ItTurnsOnceEveryFewSecondsFollowsSwipesAndRestsWhileAway)
{
    LaunchAsRegular();
    // Activating twice more must not start further timers. With more than one running, banners
    // would be skipped in the steps of 3.25 seconds checked below.
    Carousel().Activate();
    Carousel().Activate();
    Game().Wait(1);
    for (const char* expected : {"Banner.Daily", "Banner.Event", "Banner.Book", "Banner.Bonus"})
    {
        EXPECT_EQ(Banner(), expected);
        Game().Wait(3.25);
    }

    // After the fourth wait the round has come back to Daily. A drag of 110 pixels is too short
    // and leaves it there, 120 to the right goes back across the start to Bonus, and 120 to the
    // left returns to Daily.
    for (const auto& [pixels, expected] :
         {std::pair{110.0f, "Banner.Daily"}, {120.0f, "Banner.Bonus"}, {-120.0f, "Banner.Daily"}})
    {
        Swipe(pixels);
        EXPECT_EQ(Banner(), expected) << pixels;
    }
    EXPECT_TRUE(CanTap("Banners")) << "a slow, short drag is no tap";

    const Inject<TexturesManager> textures;
    ASSERT_TRUE(textures->ContainsTexture("winter2026"));
    Open("Tab.Collections");
    // An activation that arrives while another tab is open must neither bring a banner back nor
    // load its texture again.
    Carousel().Activate();
    Game().Wait(5);
    EXPECT_EQ(Banner(), "");
    EXPECT_FALSE(textures->ContainsTexture("winter2026"));
}

TEST_F(CarouselTest, EachBannerLeadsToItsPlace)
{
    LaunchAsRegular();
    TapBanner("Banner.Daily");
    WaitUntil("the daily page, since today is locked", [](const auto& state) { return state.Find("MonthTitle"); });

    Open("Tab.Library");
    TapBanner("Banner.Event");
    WaitUntil("the events page", [](const auto& state) { return state.FindTappable("event_p2"); });

    Open("Tab.Library");
    TapBanner("Banner.Book");
    WaitForWindow("UnlockBookWindow");
}

TEST_F(CarouselTest, TheDailyBannerStartsTodaysNextPictureAndGoesWhenTheDayIsDone)
{
    LaunchAsRegular();
    Open("Tab.Collections");
    // Unlocking the first picture is enough for the whole day: with four completed, the banner
    // starts the fifth directly instead of leading to the daily page.
    MainManager::ProgressManager()->UnlockLevel("d20261226_1", "daily");
    Finish(12, 26, 4);
    Open("Tab.Library");
    Game().Wait(1);
    EXPECT_TRUE(State().Shows("4 of 5"));

    TapBanner("Banner.Daily");
    EXPECT_EQ(StartedLevel(), "d20261226_5");
    WinAndLeave();
    // With all five pictures done the daily banner leaves the round, while the event banner stays
    // in it.
    EXPECT_TRUE(NodeOf("Banner.Event").IsActive());
    EXPECT_FALSE(NodeOf("Banner.Daily").IsActive());
}

TEST_F(DailyPageTest, APastDayIsUnlockedByAVideoPlayedAndLeft)
{
    LaunchAsRegular();
    Open("Tab.Daily");
    Open("Day.23");
    EXPECT_EQ(TextOf("Play"), "Unlock and play");
    EXPECT_TRUE(State().Shows("Dec 23, 2026"));

    Tap("Play");
    WatchVideo();
    // One video opens the whole day, so after the first picture the button reads plain "Play" and
    // goes on to the second without another video.
    EXPECT_EQ(StartedLevel(), "d20261223_1");
    WinAndLeave();
    Game().Wait(1);
    EXPECT_EQ(TextOf("Play"), "Play");
    EXPECT_TRUE(State().Shows("1/5"));

    Game().SetOnline(false);
    // The pause gives the game time to notice the change of connection before Play is tapped, and
    // the same holds after going online again.
    Game().Wait(6);
    Tap("Play");
    WaitForWindow("NotConnectionWindow");
    Tap("Close");
    Game().SetOnline(true);
    Game().Wait(6);
    Tap("Play");
    EXPECT_EQ(StartedLevel(), "d20261223_2");
}

TEST_F(DailyPageTest, APictureOpenedByANotificationCountsAndContinuesOnItsOwnDay)
{
    // Set before the launch. The steps below expect the reward and then the daily result, with no
    // ad or rating request to close between them.
    remoteConfig = R"({"ads_on_inter": 0, "rate_us_counts": "[1000]"})";
    LaunchAsRegular();
    Finish(12, 5, 1);
    // The link opens the second picture of December 5 although today is the 26th. With the first
    // already completed, the count becomes 2/5, and Continue must stay on that day and start
    // d20261205_3.
    Game().OpenLink("differences://notification?key=local_hint_left&level_id=d20261205_2");
    ASSERT_EQ(WaitForLevel(), "d20261205_2");
    FindDifferences();
    WaitForWindow("RewardWindow");
    Tap("Continue");
    WaitForWindow("DailyWinWindow");
    // Its content fades in once the reward has gone.
    Game().Wait(1);
    EXPECT_TRUE(State().Shows("2/5"));

    Tap("Continue");
    EXPECT_EQ(WaitForLevel(), "d20261205_3");
}

TEST_F(DailyPageTest, TheLastPictureOfAPastDayNamesThatDay)
{
    remoteConfig = R"({"ads_on_inter": 0, "rate_us_counts": "[1000]"})";
    LaunchAsRegular();
    // Leaves exactly the picture that the link opens, so winning it completes the day and brings
    // the closing message instead of a next picture.
    Finish(12, 5, 4);
    Game().OpenLink("differences://notification?level_id=d20261205_5");
    ASSERT_EQ(WaitForLevel(), "d20261205_5");
    FindDifferences();
    WaitForWindow("RewardWindow");
    Tap("Continue");
    WaitForWindow("DailyWinWindow");
    Game().Wait(1);
    EXPECT_TRUE(State().Shows("5/5"));
    EXPECT_TRUE(State().Shows("You have finished every picture of December 5!"));
}

TEST_F(DailyPageTest, ThePlayButtonRestsOnceEveryDayOfTheMonthIsComplete)
{
    // What the player sees of the button: its own fades and those above it, and its colour.
    const auto play = [] { return Stage::Current().Find<DailyLevelsSubtab>()->GetNode().Find("Play"); };
    // Multiplies the alpha of every canvas group from the label up to the root; a node without a
    // group counts as 1. A fade on a parent is thereby noticed as well as one on the button.
    const auto seenAlpha = [&] {
        float alpha = 1;
        for (const Node* node = play()->Find("Label"); node; node = node->Parent())
            alpha *= node->Get<CanvasGroup>() ? node->Get<CanvasGroup>()->Alpha() : 1;
        return alpha;
    };
    const auto surface = [&] { return play()->Find("Surface")->Get<Image>()->GetColor(); };

    LaunchAsRegular();
    // Days 1 to 29 are completed in full, which leaves November 30 as the last playable day.
    // Selecting it before the tab is opened makes the page start in November.
    for (int day = 1; day < 30; ++day)
        Finish(11, day);
    DailyLevelsSubtab::SetSelectedDateTime(DateTime(2026, 11, 30));
    Open("Tab.Daily");
    EXPECT_TRUE(CanTap("Play"));
    EXPECT_EQ(TextOf("Play"), "Unlock and play");
    EXPECT_TRUE(State().Shows("Nov 30, 2026"));
    const Color playable = surface();
    EXPECT_EQ(seenAlpha(), 1);

    Finish(11, 30);
    // The last day is completed behind the page's back, so the tab is left and entered again. The
    // selection stays on the 30th, but with nothing left to play the button loses its date and its
    // tap.
    Open("Tab.Library");
    Open("Tab.Daily");
    EXPECT_EQ(DailyLevelsSubtab::SelectedDateTime(), DateTime(2026, 11, 30));
    EXPECT_FALSE(CanTap("Play"));
    EXPECT_EQ(TextOf("Play"), "Play");
    EXPECT_FALSE(State().Shows("Nov 30, 2026"));
    EXPECT_EQ(seenAlpha(), 1) << "the light theme rests by colour";
    EXPECT_NE(surface(), playable);

    // The dark theme rests the button by fading it to half, without leaving the page. Moving to
    // October, which still has open days, must lift that fade again.
    DeviceThemeWrapper::ChangeTheme(DeviceThemeWrapper::ThemeMode::Dark);
    EXPECT_FLOAT_EQ(seenAlpha(), 0.5f);
    Open("PreviousMonth");
    EXPECT_TRUE(CanTap("Play"));
    EXPECT_EQ(seenAlpha(), 1);
}

TEST_F(DailyPageTest, OneArrowTapMovesOneMonthHoweverOftenThePageWasActivated)
{
    LaunchAsRegular();
    for (const char* name : {"Tab.Daily", "Subtab.Trophies", "Tab.Library", "Tab.Daily"})
        Open(name);
    // One more activation on top of the two visits. If each added its own arrow handler, a single
    // tap would go back several months instead of stopping at November.
    Stage::Current().Find<DailyTab>()->OnActivate(true);
    EXPECT_EQ(TextOf("MonthTitle"), "December 2026");
    EXPECT_FALSE(CanTap("NextMonth"));

    Open("PreviousMonth");
    EXPECT_EQ(TextOf("MonthTitle"), "November 2026");

    struct Case
    {
        DateTime date;
        int cells;
        bool hasPrevious;
    };
    // Weeks start on Sunday. February 2026 begins on one and fills 4 rows exactly, 28 cells with
    // no foreign day. August 2026 begins on a Saturday, so 6 + 31 days need 6 rows, 42 cells. June
    // 2022 begins on a Wednesday, 3 + 30 days in 35 cells, and is where the previous arrow ends.
    for (const Case& month :
         {Case{DateTime(2026, 2, 9), 28, true}, {DateTime(2026, 8, 9), 42, true}, {DateTime(2022, 6, 9), 35, false}})
    {
        Open("Tab.Library");
        DailyLevelsSubtab::SetSelectedDateTime(month.date);
        Open("Tab.Daily");
        EXPECT_EQ(CountOf("OtherDay") + DateTime::DaysInMonth(month.date.Year(), month.date.Month()), month.cells);
        EXPECT_EQ(CanTap("PreviousMonth"), month.hasPrevious);
    }
}

TEST_F(DailyPageTest, CompletedDaysEarnTrophiesAndPassTheSelectionOn)
{
    LaunchAsRegular();
    for (const int day : {1, 2, 26})
        Finish(12, day);
    // Shrinks December 4 to a single picture before completing it. The order matters, because
    // Finish takes its keys from the calendar as it stands.
    DailyTab::Calendar().Item(2026, 12)->SetItem(4, {DailyTab::Calendar().Item(2026, 12)->Item(4, 0)});
    Finish(12, 4, 1);
    for (int day = 1; day <= 28; ++day)
        Finish(2, day);

    Open("Tab.Daily");
    // Today, the 26th, is complete, so the selection passes to the 3rd, the earliest day with
    // something left to play.
    EXPECT_EQ(DailyLevelsSubtab::SelectedDateTime(), DateTime(2026, 12, 3));
    EXPECT_FALSE(CanTap("Day.26"));
    EXPECT_FALSE(CanTap("Day.4")) << "a short day is complete by its own count";
    // A day still to come can be tapped, but answers with a message.
    Tap("Day.27");
    WaitForWindow("InfoWindow");
    Tap("Ok");

    Open("Subtab.Trophies");
    std::vector<int> earned;
    for (const auto& month : NodeOf("Months").Children())
    {
        const auto isEarned = [](const auto& trophy) { return trophy->Find("Earned")->IsActive(); };
        earned.push_back(static_cast<int>(std::ranges::count_if(month->Find("Trophies")->Children(), isEarned)));
    }
    // The list runs from January to December. All 28 days of February earn the three trophies, the
    // four completed days of December earn one, and the other months none.
    EXPECT_EQ(earned, (std::vector{0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(MenuPagesTest, AFirstStartOfflineExplainsBothPagesAndSaysWhyTheyAreEmpty)
{
    // These must be set before the launch. The plain launch is used because the regular one would
    // mark both explanations as read.
    withServer = false;
    settings.offline = true;
    settings.now = DateTime(2031, 3, 5, 12, 0, 0, DateTimeKind::Utc);
    LaunchToMenu();
    for (const auto& [tab, window, text] : {std::tuple{"Tab.Daily", "DailyTutorialWindow", "Go online"},
                                            {"Tab.Events", "EventsTutorialWindow", "offline"}})
    {
        Tap(tab);
        WaitForWindow(window);
        Tap("Close");
        WaitForMenu();
        // The sub-tab is opened only when it can be tapped, so that one loop serves both pages.
        if (CanTap("Subtab.Current"))
            Open("Subtab.Current");
        EXPECT_TRUE(State().Shows(text)) << tab;
    }
}

TEST_F(MenuPagesTest, BadgesMarkANewDayAndAnUnseenEvent)
{
    LaunchAsRegular();
    for (const char* tab : {"Tab.Daily", "Tab.Events"})
    {
        EXPECT_TRUE(HasBadge(tab));
        Open(tab);
        EXPECT_FALSE(HasBadge(tab));
    }
    // The seen state has to survive a restart on the same day.
    Restart();
    EXPECT_FALSE(HasBadge("Tab.Daily"));

    // Thirteen hours carry the clock into the next day, which brings the daily badge back. The
    // event is still the same one, so its badge stays away.
    Game().Skip(13 * 3600);
    Restart();
    EXPECT_TRUE(HasBadge("Tab.Daily"));
    EXPECT_FALSE(HasBadge("Tab.Events"));
}

TEST_F(EventsPageTest, AnItemIsRevealedByAVideoAndTheEventMovesToThePastWhenItEnds)
{
    LaunchAsRegular();
    // Counts the hint explanation as shown already, so that tapping the item leads straight to the
    // video.
    ApplicationData::SetEventHintTutorialShownCount(2);
    Open("Tab.Events");
    Tap("event_p2");
    WatchVideo();
    WaitForMenu();
    EXPECT_TRUE(MainManager::ProgressManager()->IsUnlockedEventItem("event_p2"));

    // Kept from before the jump in time, because afterwards the event is no longer the running one
    // and is looked for at the front of the past ones. The jump goes one second beyond its end.
    const auto event = EventQueries::Running();
    Game().Skip((event->EndDate() - DateTime::Now()).TotalSeconds() + 1);
    WaitUntil(
        "the end of the event", [](const auto& state) { return !state.windows.empty(); }, 70);
    Tap("Close");
    WaitForMenu();
    EXPECT_FALSE(CanTap("event_p2"));

    Open("Subtab.Past");
    EXPECT_EQ(EventQueries::Past().front(), event);
    Tap(event->Key());
    WaitForWindow("EventWindow");
}

TEST_F(EventsPageTest, TheFrameThatFirstShowsThePageShowsTheRunningEventsBanner)
{
    LaunchAsRegular();
    const auto event = EventQueries::Running();
    ASSERT_TRUE(event);
    // Tap instead of Open, since the pause in Open would give a banner that is filled late the
    // time to catch up.
    Tap("Tab.Events");
    const std::vector<drive::NodeState> shown = State().nodes;
    EXPECT_TRUE(std::ranges::any_of(shown, [&](const drive::NodeState& node) { return node.text == event->Title(); }))
        << "the banner is still empty";
}

TEST(EventQueriesTest, ProgressIsAPercentageOfSevenDigitsAndZeroWithoutItems)
{
    // A third shows seven significant digits, 33.33333, while trailing zeros are dropped, so 0.1
    // gives "10%". An event without items must give 0 rather than the result of dividing zero by
    // zero.
    EXPECT_EQ(EventQueries::PercentText(1.0f / 3), "33.33333%");
    EXPECT_EQ(EventQueries::PercentText(0.1f), "10%");
    EXPECT_EQ(EventQueries::PercentText(1), "100%");
    EXPECT_EQ(EventQueries::PercentText(EventQueries::Progress(EventInfo())), "0%");
}

} // namespace
} // namespace pelmora::test
