/*
 * Plays the menu with taps and the wheel and compares the pictures in view with expected lists of
 * keys. ShownPictures turns the screen state into those lists, and the settle helpers let the menu
 * come to rest before the next look. The access tests reuse this fixture with energy and lives
 * switched on by the remote config; they chain steps on a PictureAccess and count how often the
 * chain reaches its final callback. Progress and currency carry over from step to step inside a
 * test, so the order of the steps matters.
 */
#include "menu/Menu.h"

#include "app/MainManager.h"
#include "content/documents/LevelInfo.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Node.h"
#include "menu/MenuWindowTabController.h"
#include "menu/access/PictureAccess.h"
#include "menu/collections/BooksBadge.h"
#include "menu/library/CategoriesPanel.h"
#include "menu/library/FilteredTab.h"
#include "progress/ProgressManager.h"
#include "progress/currency/EnergyController.h"
#include "progress/currency/LivesController.h"
#include "progress/currency/ShopContainer.h"
#include "support/GameTest.h"
#include "ui/kit/Tokens.h"
#include "ui/widgets/TabButton.h"

namespace pelmora::test
{
namespace
{

using Keys = std::vector<std::string>;

class MenuTest : public GameTest
{
public:
    /// Of the pictures in view, in reading order.
    Keys ShownPictures()
    {
        std::vector<drive::NodeState> cells = State().nodes;
        // Cells that cannot be tapped are dropped, so the answer is what a player could press now
        // and not the whole grid.
        std::erase_if(cells, [](const auto& node) { return node.name != "Picture" || !node.tappable; });
        // Sorts by y and then by x, so cells count as one row only if their y values are exactly
        // equal.
        std::ranges::sort(cells, {}, [](const auto& node) { return std::pair(node.rect.y, node.rect.x); });
        Keys keys;
        for (const auto& cell : cells)
            keys.push_back(cell.key);
        return keys;
    }

    void TapAndSettle(std::string_view name)
    {
        Tap(name);
        Game().Wait(1.5);
    }

    void ScrollDown()
    {
        Game().Wheel({225, 600}, -12);
        Game().Wait(1.5);
    }

    static ProgressManager& Progress() { return *MainManager::ProgressManager(); }

    Inject<Menu> menu;
};

TEST_F(MenuTest, TheTabTitlesShareOneSizeAndKeepTheMarginAndAVisibleGapInEveryLanguage)
{
    constexpr float LeastGapPixels = 8;
    withServer = false;
    for (const char* language : {"en", "de", "es", "fr", "hi", "it", "ja", "ko", "pt", "ru", "tr", "zh"})
    {
        // The language is a launch setting, so the running game has to end before it is changed.
        // On the first pass nothing has been launched yet, and Quit must accept that.
        Quit();
        settings.launch.language = language;
        LaunchToMenu();
        std::vector<Rect> titles;
        std::vector<float> sizes;
        float pixelsPerUnit = 0;
        for (const TabButton* tab : menu->GetNode().GetAllInChildren<TabButton>())
        {
            // The menu can hold other tab buttons too. Those of the bar share this prefix, and
            // exactly five are expected below.
            if (!tab->GetNode().Name().starts_with("Tab."))
                continue;
            const Label& title = tab->Title();
            // Measures the drawn text and not the label's box: the preferred size times the shown
            // scale, centred in the box and then taken to world space. The gaps below are
            // therefore gaps between letters.
            const Vec2 shown = title.PreferredSize() * title.ShownScale();
            const Vec2 center = title.GetNode().LocalRect().Center();
            titles.push_back(
                title.GetNode().WorldTransform().Bounds(Rect::Between(center - shown / 2, center + shown / 2)));
            sizes.push_back(title.Style().size * title.ShownScale());
            // A shortened title would fit the margins easily, so the text shown must be the full
            // text.
            EXPECT_EQ(title.ShownText(), title.PlainText()) << language;
            pixelsPerUnit = title.GetNode().WorldRect().width / title.GetNode().Width();
        }
        // Stops the test here if titles are missing, because minmax and front() need at least one
        // element.
        ASSERT_EQ(titles.size(), 5U);
        const auto [smallest, largest] = std::ranges::minmax(sizes);
        EXPECT_NEAR(smallest, largest, largest * 0.01f) << language << ": a title shrunk alone";
        // From left to right, so each title needs comparing only with the one before it.
        std::ranges::sort(titles, {}, &Rect::x);
        for (size_t i = 1; i < titles.size(); ++i)
            EXPECT_GE(titles[i].x - titles[i - 1].Max().x, LeastGapPixels) << language << ", tab " << i;
        // The margin is given in layout units, hence the conversion to pixels. Half a pixel is
        // allowed for rounding.
        const float margin = kit::Margin * pixelsPerUnit - 0.5f;
        EXPECT_GE(titles.front().x, margin) << language;
        EXPECT_GE(settings.size.x - titles.back().Max().x, margin) << language;
    }
}

TEST_F(MenuTest, TheLibraryOpensOnTheEasyPicturesAndItsTabScrollsBackToThem)
{
    LaunchToMenu();
    Game().Wait(2);
    const Keys first{"p1", "p2", "p3", "p4"};
    ASSERT_EQ(ShownPictures(), first);

    ScrollDown();
    const Keys scrolled = ShownPictures();
    EXPECT_NE(scrolled, first);
    EXPECT_LT(State().FindTappable("Category.All")->rect.y, 30) << "the strip stays at the top";

    // Neither call may move the grid, and the scrolled pictures are still in view after both. The
    // tap on the tab button further down does scroll back to the top.
    menu->SelectTab(TabScreen::library, false);
    menu->SelectTab(TabScreen::completed, true);
    Game().Wait(1);
    EXPECT_EQ(ShownPictures(), scrolled);

    TapAndSettle("Tab.Library");
    EXPECT_EQ(ShownPictures(), first);
    EXPECT_THROW(menu->SelectTab(TabScreen::daily_trophies, false), std::out_of_range);
}

TEST_F(MenuTest, CategoriesFilterTheGridAndLeaveNoStaleCells)
{
    LaunchToMenu();
    TapAndSettle("Category.Animals");
    // An empty grid would let the loop below pass without checking anything.
    ASSERT_FALSE(ShownPictures().empty());
    for (const std::string& key : ShownPictures())
        EXPECT_EQ(Progress().GetLevelInfo(key)->Category(), "Animals");

    // An unknown category is ignored and the current one stays selected.
    CategoriesPanel::ChangeCategory("No such category", false);
    EXPECT_EQ(CategoriesPanel::CategoryKey(), "Animals");

    TapAndSettle("Category.Bonus");
    EXPECT_EQ(ShownPictures(), Keys{});
    EXPECT_TRUE(State().Shows("No bonus pictures yet"));
    // With no bonus picture the PlusMore cell is absent as well. It comes with the first bonus
    // picture and stands to its left.
    EXPECT_FALSE(State().Find("PlusMore"));

    TapAndSettle("Category.Animals");
    // The picture is unlocked while another tab is open, so the bonus grid has to pick up the
    // change when it is shown again.
    TapAndSettle("Tab.Settings");
    Progress().UnlockLevel("p13", "dynamic_link");
    menu->SelectTab(TabScreen::bonus, false);
    Game().Wait(1);
    EXPECT_EQ(ShownPictures(), Keys{"p13"});
    ASSERT_TRUE(State().FindTappable("PlusMore"));
    EXPECT_LT(State().FindTappable("PlusMore")->rect.x, State().FindTappable("p13")->rect.x);
}

TEST_F(MenuTest, TheGridOpensAtTheLastPictureOnceAndCanHideFinishedOnes)
{
    LaunchToMenu();
    Inject<MenuWindowTabController> tabs;
    // The key is set between deactivation and activation, so that the activation is the one to act
    // on it and scroll p30 into view.
    tabs->OnDeactivate();
    FilteredTab::LastOpenedLevelKey = "p30";
    tabs->OnActivate(true);
    Game().Wait(1);
    EXPECT_TRUE(State().FindTappable("p30"));

    TapAndSettle("Tab.Collections");
    Progress().CompleteLevel("p1", false);
    // Changed while the library is not showing. On return the finished p1 is gone and p5 moves up
    // into the fourth place.
    RemoteConfigManager::SetLocalBool(RemoteKey::hide_completed, true);
    TapAndSettle("Tab.Library");
    EXPECT_EQ(ShownPictures(), (Keys{"p2", "p3", "p4", "p5"}));
}

TEST_F(MenuTest, ACollectionIsOfferedWhileLockedAndOpensOnceUnlocked)
{
    LaunchToMenu();
    TapAndSettle("Tab.Collections");
    Tap("book_seaside");
    WaitForWindow("UnlockBookWindow");
    TapAndSettle("Close");

    menu->OpenBook("no such collection");
    EXPECT_TRUE(State().windows.empty());

    Progress().UnlockBook("book_seaside");
    Tap("book_seaside");
    WaitForWindow("BookWindow");

    // The stored text is not a number, and LastVersion answers 0 instead of failing.
    Preferences::SetString("books_last_version", "soon");
    EXPECT_EQ(BooksBadge::LastVersion(), 0);
}

class PictureAccessTest : public MenuTest
{
public:
    // The config has to be in place before LaunchToMenu, which the tests call themselves, so the
    // constructor sets it.
    PictureAccessTest()
    {
        remoteConfig = R"({"energy_enabled": 1, "lifes_enabled": 1, "gift_end_energy_days": "[]",
                           "gift_end_lives_days": "[]"})";
    }

    PictureAccess Access(const std::string& key) { return {&*screen, Progress().GetLevelInfo(key)}; }
    void Run(PictureAccess& access)
    {
        access.Do([this] { ++passed; }).Run();
    }
    int Coins() const { return shop->GetCurrencyCount(CurrencyType::Coin); }

    // Stands for the screen that starts an access, and is optional so that a test can destroy it
    // early. Access dereferences it, so no new access may be made after reset().
    std::optional<Object> screen{std::in_place};
    int passed = 0;
    Inject<EnergyController> energy;
    Inject<LivesController> lives;
    Inject<ShopContainer> shop;
};

TEST_F(PictureAccessTest, EnergyIsPaidOnceEvenIfALaterStepEndsTheAttempt)
{
    LaunchToMenu();
    const int full = energy->Count();
    // Without lives, the tap on p2 gets past the energy step and is stopped at the later lives
    // step.
    while (lives->Count() > 0)
        lives->TryUse(1);

    Tap("p2");
    WaitForWindow("NotEnoughLivesWindow");
    TapAndSettle("Close");
    EXPECT_EQ(energy->Count(), full - energy->LevelPrice());
    EXPECT_TRUE(Inject<FilteredTab>()->GetNode().Find("Energy")->IsActive()) << "the counters are back";

    // None of the three runs lowers the count again. For p2 the price was paid by the tap above,
    // although that attempt ended at the lives window.
    Run(Access("p2").PayEnergy());
    Run(Access("p7").SpendEnergy());
    Run(Access("p13").SpendEnergy());
    EXPECT_EQ(passed, 3);
    EXPECT_EQ(energy->Count(), full - energy->LevelPrice());
}

TEST_F(PictureAccessTest, ADialogResumesItsStepUnlessTheScreenIsGone)
{
    LaunchToMenu();
    energy->TryUse(energy->Count());
    Run(Access("p2").PayEnergy());
    WaitForWindow("NotEnoughEnergyWindow");
    // A day later the energy has refilled, so the window goes away and the waiting step passes
    // without a tap.
    Game().Skip(24 * 3600);
    WaitForMenu();
    EXPECT_EQ(passed, 1);
    EXPECT_TRUE(Progress().IsUnlockedLevelEnergy("p2"));

    Game().SetOnline(false);
    Game().Wait(5);
    // Offline, packagedPass lets p3 through. The plain check on the same picture opens the window.
    Run(Access("p3").CheckConnection({.packagedPass = true}));
    EXPECT_EQ(passed, 2);
    Run(Access("p3").CheckConnection());
    WaitForWindow("NotConnectionWindow");
    Game().SetOnline(true);
    Game().Wait(5);
    // The owner goes while its dialog is open. The connection is back, so Continue would otherwise
    // pass the step; the unchanged count shows that the callback was dropped.
    screen.reset();
    TapAndSettle("Continue");
    EXPECT_EQ(passed, 2);
}

TEST_F(PictureAccessTest, APremiumPictureIsChargedOnceAndNeverOnCredit)
{
    LaunchToMenu();
    ASSERT_EQ(Coins(), 100);
    Run(Access("p12").UnlockPremiumLevel());
    // The first run takes all 100 coins. The second finds p12 unlocked and passes without a
    // charge.
    Run(Access("p12").UnlockPremiumLevel());
    EXPECT_EQ(passed, 2);
    EXPECT_EQ(Coins(), 0);

    bool wasShort = false;
    // Too little for p40, so the shortage callback runs in place of the final one, no coins are
    // taken and the picture stays locked.
    shop->AddCurrencyCount(CurrencyType::Coin, 99);
    Run(Access("p40").UnlockPremiumLevel([&] { wasShort = true; }));
    EXPECT_TRUE(wasShort);
    EXPECT_EQ(passed, 2);
    EXPECT_EQ(Coins(), 99);
    EXPECT_FALSE(Progress().IsUnlockedLevel("p40"));
}

TEST_F(PictureAccessTest, AFinishedTimedPictureIsErasedOnlyWhenThePlayerAgrees)
{
    LaunchToMenu();
    Progress().CompleteLevel("p9", false);
    // Refusing comes first because it leaves p9 finished for the second round. Agreeing then
    // erases it, and passed goes from 0 to 1.
    for (const auto& [answer, agreed] : {std::pair("Close", false), std::pair("Restart", true)})
    {
        Run(Access("p9").IntroduceTimed().ConfirmRestart());
        WaitForWindow("RestartWindow");
        TapAndSettle(answer);
        EXPECT_EQ(passed, agreed ? 1 : 0);
        EXPECT_EQ(Progress().IsImageFinished(Progress().GetLevelInfo("p9")), !agreed);
    }
}

} // namespace
} // namespace pelmora::test
