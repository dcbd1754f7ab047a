/*
 * Adds pages to the running menu and checks that they list pictures, start levels and report being
 * closed. The fixture places a page beside the library tab and switches it off at once, so the
 * test decides when it becomes active. The web page tests extend that fixture: a loopback server
 * supplies the HTML, the remote config carries its address, and a counter records the close
 * callbacks. The last test needs no game and feeds markup straight to the parser.
 */
#include "app/MainManager.h"
#include "content/documents/LevelInfo.h"
#include "menu/Menu.h"
#include "menu/MenuWindowTabController.h"
#include "menu/dormant/BonusBadge.h"
#include "menu/dormant/BooksSubtabButton.h"
#include "menu/dormant/LibraryTab.h"
#include "menu/library/FilteredTab.h"
#include "platform/web/WebPage.h"
#include "progress/ProgressManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "ui/windows/WindowsManager.h"
#include "windows/dormant/CategoryWindow.h"
#include "windows/dormant/MoreGamesWebViewWindow.h"

namespace pelmora::test
{
namespace
{

class DormantPagesTest : public GameTest
{
public:
    template <class Page>
    Page& AddPage()
    {
        Page& page = library->GetNode().Parent()->template AddChild<Page>("Dormant");
        page.DeactivateInstant();
        return page;
    }

    bool Lists(std::string_view key)
    {
        // The wait comes before the state is read, so false means that the key is still not
        // tappable after 1.5 seconds.
        Game().Wait(1.5);
        return State().FindTappable(key) != nullptr;
    }

    Inject<FilteredTab> library;
    Inject<MenuWindowTabController> tabs;
};

TEST_F(DormantPagesTest, TheCategoryPageStaysEmptyWithoutAKeyAndStartsAPictureWithOne)
{
    LaunchToMenu();
    tabs->AddPage(AddPage<CategoryWindow>());
    tabs->SelectTab(MenuWindowTabType::Category, true);
    EXPECT_FALSE(Lists("p2"));
    Tap("Back");
    Game().WaitFor("Category.All");

    // The category is set by a static call before the tab is selected. The first half of the test
    // selects the same page without that call and finds it empty.
    CategoryWindow::Initialize("All");
    tabs->SelectTab(MenuWindowTabType::Category, true);
    EXPECT_TRUE(Lists("p2"));
    Tap("p2");
    EXPECT_EQ(WaitForLevel(), "p2");
}

TEST_F(DormantPagesTest, TheSubtabsSortThePicturesAndStartABonusPicture)
{
    LaunchToMenu();
    Game().Wait(2);
    // With the library still active, p2 could be found there, and the checks below would prove
    // nothing about the added page.
    library->Deactivate();
    MainManager::ProgressManager()->CompleteLevel("p3", false);
    MainManager::ProgressManager()->UnlockLevel("p13", "test");
    AddPage<LibraryTab>().Activate(false);
    EXPECT_TRUE(Lists("p2"));
    EXPECT_TRUE(BonusBadge::IsCompleted());

    Tap("Subtab.InProgress");
    EXPECT_FALSE(Lists("p3"));
    EXPECT_EQ(Menu::Screen, TabScreen::inProgress);

    Tap("Subtab.Completed");
    EXPECT_TRUE(Lists("p3"));
    EXPECT_FALSE(State().FindTappable("p2"));

    Tap("Subtab.Bonus");
    EXPECT_TRUE(Lists("PlusMore"));
    Tap("p13");
    WaitForWindow("FullScreenAd");
    Tap("Close");
    EXPECT_EQ(WaitForLevel(), "p13");
}

class MoreGamesTest : public DormantPagesTest
{
public:
    void LaunchWith(const std::string& url)
    {
        // The address is pasted into the JSON without escaping, so it must not contain quotes or
        // backslashes.
        remoteConfig = R"({"more_game_android_url": ")" + url + "\"}";
        LaunchToMenu();
    }

    void Open()
    {
        MainManager::WindowsManager()->OpenWindow<MoreGamesWebViewWindow>()->Initialize("banner", [this] { ++closes; });
    }

    void WaitForCloses(int count)
    {
        WaitUntil("the page closes", [&](const drive::ScreenState&) { return closes == count; });
    }

    // The close callback holds this and writes to closes, so the game has to end while the members
    // are still alive. Tests may have called Quit already, so a second call must be harmless.
    ~MoreGamesTest() override { Quit(); }

    LoopbackServer site;
    int closes = 0;
};

TEST_F(MoreGamesTest, ThePageClosesItselfAndTheOpenerHearsOfItOnce)
{
    site.Serve(
        "/more",
        {R"(<h1>More games</h1><p>Puzzles &amp; quiet pastimes from the makers of Pelmora, for a minute or an evening.</p><a href='message:action = "close";'>Back to the game</a>)"});
    LaunchWith(site.Url("/more"));
    Open();
    EXPECT_FALSE(State().Shows("More games"));
    Game().WaitFor("Link");
    EXPECT_TRUE(State().Shows("More games"));

    Tap("Link");
    WaitForCloses(1);
    WaitForMenu();
    // Quitting before the count is read catches a second callback that would come only during
    // shutdown.
    Quit();
    EXPECT_EQ(closes, 1);
}

TEST_F(MoreGamesTest, OtherActionsLongMessagesAndOtherSitesDoNotCloseItButErrorsDo)
{
    LoopbackServer stranger;
    stranger.Serve("/", {"<a href='message:action = close;'>Close</a>"});
    LaunchWith(site.Url("/more"));

    // Counts the closes made so far. A tap on the link must leave it unchanged, then Close raises
    // it by one, giving 3 after the loop and 4 after the removed page.
    int expected = 0;
    // Each page differs in one way: another action word, a message of over 2000 characters, or a
    // redirect to a second server whose page holds a closing link.
    for (const LoopbackServer::Answer& page : std::vector<LoopbackServer::Answer>{
             {.body = "<a href='message:action = closed;'>Other</a>"},
             {.body = "<a href='message:action = close;" + std::string(2000, 'x') + "'>Long</a>"},
             {.status = 302, .headers = {{"Location", stranger.Url("/")}}}})
    {
        site.Serve("/more", page);
        Open();
        Tap("Link");
        Game().Wait(1);
        EXPECT_EQ(closes, expected) << page.body;
        Tap("Close");
        WaitForCloses(++expected);
    }

    // With nothing served at the address, the window closes without a tap.
    site.Remove("/more");
    Open();
    WaitForCloses(++expected);
}

TEST_F(MoreGamesTest, OnlyWebAddressesAreLoaded)
{
    LaunchWith("file:///etc/passwd");
    Open();
    WaitForCloses(1);
    WaitForMenu();
}

TEST(WebPageTest, KeepsOnlyWhatAReaderSees)
{
    using Blocks = std::vector<platform::WebPage::Block>;
    // Title, script and comment text vanish, and the last field marks a heading. White space
    // shrinks to one space, &lt; and &#x41; become < and A, while &#0; and a lone & stay as
    // written. An unquoted upper-case HREF is read and its &amp; decoded, and a tag cut off at the
    // end adds no block.
    const std::pair<const char*, Blocks> cases[] = {
        {"<title>T</title><SCRIPT>if (a<b) x()</SCRIPT><!-- <p>no --><h2>Hi</h2>", {{"Hi", "", true}}},
        {"a\n  <b>b</b> &lt;&#x41;&#0;&", {{"a b <A&#0;&", "", false}}},
        {"<a HREF=/x?a&amp;b>Go</a>on<a href=\"", {{"Go", "/x?a&b", false}, {"on", "", false}}},
        {"<", {}}};
    for (const auto& [html, blocks] : cases)
        EXPECT_EQ(platform::WebPage::Parse(html).blocks, blocks) << html;
}

} // namespace
} // namespace pelmora::test
