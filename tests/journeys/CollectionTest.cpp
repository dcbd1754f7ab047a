/*
 * Plays through the life of a collection as a player would: buying it, finishing its pictures,
 * replaying one offline and being reminded of it. The tests tap named controls and wait for
 * windows, then check the screen along with the shop and progress records. The helpers must run in
 * order, since a tile can be tapped only from the menu and the collection's window needs a moment
 * after it opens.
 */
#include "app/MainManager.h"
#include "content/documents/BookInfo.h"
#include "progress/ProgressManager.h"
#include "progress/currency/ShopContainer.h"
#include "support/GameTest.h"
#include "ui/windows/WindowsManager.h"
#include "windows/collections/ContinueCollectionWindow.h"

namespace pelmora::test
{
namespace
{

constexpr char Seaside[] = "book_seaside";
/// The game looks at the connection every five seconds.
constexpr double NoticeSeconds = 6;

class CollectionTest : public GameTest
{
public:
    static int Stock(CurrencyType type) { return ShopContainer::Instance()->GetCurrencyCount(type); }
    static ProgressManager& Progress() { return *MainManager::ProgressManager(); }

    void TapItsTile()
    {
        Tap("Tab.Collections");
        // A tile takes no taps until its cover is there.
        Game().Wait(2);
        Tap(Seaside);
    }

    // Unlocks the collection through the progress records, so the tests that use it spend no
    // coins.
    void OpenUnlocked()
    {
        LaunchToMenu();
        Progress().UnlockBook(Seaside);
        TapItsTile();
        WaitForCollection();
    }

    void WaitForCollection()
    {
        WaitForWindow("BookWindow");
        Game().Wait(1);
    }
};

TEST_F(CollectionTest, ItIsRefusedWhileCoinsAreShortAndThenPaidForOnce)
{
    // A negative price is not accepted, and the built-in price of 800 applies, as the balance at
    // the end shows.
    remoteConfig = R"({"collection_price": -5})";
    LaunchToMenu();
    const int coins = Stock(CurrencyType::Coin);
    TapItsTile();
    Tap("Buy");
    Game().Wait(1);
    EXPECT_FALSE(Progress().IsUnlockedBook(Seaside));
    EXPECT_EQ(Stock(CurrencyType::Coin), coins);

    // Enough for two purchases at 800, so a second charge would go through and show up in the
    // balance.
    ShopContainer::Instance()->AddCurrencyCount(CurrencyType::Coin, 1600);
    // The position is taken once, because the button may be gone when the second tap lands.
    const Vec2 button = State().Find("Buy")->rect.Center();
    Game().Tap(button);
    Game().Tap(button);
    WaitForCollection();
    EXPECT_TRUE(State().Shows("0/6"));
    EXPECT_EQ(Stock(CurrencyType::Coin), coins + 800);

    Restart();
    EXPECT_TRUE(Progress().IsUnlockedBook(Seaside));
}

TEST_F(CollectionTest, ItIsBoughtPlayedToItsEndAndThenShownAsCompleted)
{
    remoteConfig = R"({"collection_price": 50, "ads_on_inter": 0, "rate_us_counts": "[1000]"})";
    LaunchToMenu();
    TapItsTile();
    Tap("Buy");
    WaitForCollection();
    Tap("seaside1");
    for (int number = 1; number <= 6; ++number)
    {
        // A wrong picture ends the test here, as the steps below would be meaningless on it.
        // Continuing from one win leads straight to the next picture, without a return to the
        // collection.
        ASSERT_EQ(WaitForLevel(), "seaside" + std::to_string(number));
        FindDifferences();
        WaitForWindow("RewardWindow");
        Tap("Continue");
        WaitForWindow("WinWindow");
        Tap("Continue");
    }
    WaitForWindow("BonusLevelOpenWindow");
    Tap("Close");
    WaitForCollection();

    EXPECT_TRUE(State().Shows("Completed"));
    // The finished collection shows its label in place of the count.
    EXPECT_FALSE(State().Shows("6/6"));
    EXPECT_TRUE(Progress().WasCompleteBook(Seaside));
    EXPECT_TRUE(Progress().IsUnlockedLevel("seaside_reward"));
}

TEST_F(CollectionTest, OfflineAFinishedPictureAsksForTheConnectionBeforeTheReplay)
{
    LaunchToMenu();
    Progress().UnlockBook(Seaside);
    Progress().CompleteLevel("seaside1", true);
    TapItsTile();
    WaitForCollection();
    EXPECT_TRUE(State().Shows("1/6"));

    Game().SetOnline(false);
    // Waits longer than the five seconds between two looks at the connection, so the game has
    // noticed the change before the tap.
    Game().Wait(NoticeSeconds);
    Tap("seaside1");
    WaitForWindow("NotConnectionWindow");
    Game().SetOnline(true);
    Game().Wait(NoticeSeconds);
    Tap("Continue");
    WaitForWindow("RestartWindow");
}

TEST_F(CollectionTest, TheReminderPaysTheEnergyAndStartsItsPicture)
{
    remoteConfig = R"({"energy_enabled": 1})";
    OpenUnlocked();
    Tap("Back");
    WaitForMenu();
    const int energy = Stock(CurrencyType::Energy);

    const BookImageInfoPtr picture = std::dynamic_pointer_cast<BookImageInfo>(Progress().GetBookLevelInfo("seaside2"));
    // The reminder is closed first and accepted second. The energy is compared after both, so the
    // difference of 10 shows that closing costs nothing.
    for (const char* answer : {"Close", "Play"})
    {
        WaitForMenu();
        MainManager::WindowsManager()->OpenWindow<ContinueCollectionWindow>()->Initialize(picture);
        Tap(answer);
    }
    EXPECT_EQ(WaitForLevel(), "seaside2");
    EXPECT_EQ(Stock(CurrencyType::Energy), energy - 10);
}

TEST_F(CollectionTest, TheReminderComesAfterOneFourFiveAndSixDaysOfPlayAndThenNoMore)
{
    LaunchToMenu();
    Progress().UnlockBook(Seaside);
    std::vector<int> remindedOn;
    for (int day = 1; day <= 20; ++day)
    {
        // The date moves while the game is closed, so each round is a new launch on the following
        // day.
        Quit();
        settings.now = settings.now->AddDays(1);
        LaunchToMenu();
        Game().Wait(2);
        if (MainManager::WindowsManager()->IsOpened<ContinueCollectionWindow>())
        {
            remindedOn.push_back(day);
            Tap("Close");
        }
    }
    // The gaps add up to these days: 1, then 1 + 4 = 5, 5 + 5 = 10 and 10 + 6 = 16.
    EXPECT_THAT(remindedOn, testing::ElementsAre(1, 5, 10, 16));
}

} // namespace
} // namespace pelmora::test
