/*
 * Plays the reward and gift windows inside the running game and watches what the player would see.
 * For coins, it samples the window's counter and the draw order frame by frame while the coins
 * fly. For gifts, it opens one window per case and compares the stored date, the stored type and
 * the last analytics report. Each test launches to the menu first, and remote settings are put in
 * place before that launch.
 */
#include "app/MainManager.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/io/Json.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Stage.h"
#include "foundation/prefs/PrefsExtensions.h"
#include "progress/currency/EnergyController.h"
#include "progress/currency/LivesController.h"
#include "progress/views/CoinItemView.h"
#include "progress/views/CounterPill.h"
#include "support/GameTest.h"
#include "ui/windows/WindowsManager.h"
#include "windows/access/GiftWindow.h"
#include "windows/results/RewardWindow.h"

namespace pelmora::test
{
namespace
{

/// The windows that hand something out, opened as the game opens them.
class RewardsTest : public GameTest
{
public:
    static WindowsManager& Windows() { return *MainManager::WindowsManager(); }

    /// What the window's own counter shows, as a number.
    static int Counted(const RewardWindow& window)
    {
        return std::stoi(window.GetNode().GetInChildren<CounterPill>()->Text());
    }

    /// Claims the reward and gives how many coins each flying coin brought to the counter, in the order they landed.
    std::vector<int> ClaimAndWatchTheCoins(int reward)
    {
        constexpr int Before = 100;
        RewardWindow& window = *Windows().GetWindow<RewardWindow>();
        window.Initialize({CurrencyType::Coin, Before, reward}, [] {});
        Windows().ShowWindow(&window);
        Tap("Continue");

        std::vector<int> landed;
        // Samples the counter once per frame and notes each rise. From 100 with a reward of 7 it
        // reads 105 and then 107, which gives 5 and 2. Coins that land within the same frame would
        // be noted as one rise. The open check comes first, so the counter is not read once the
        // window has closed.
        for (int shown = Before; Windows().IsOpen(&window) && Counted(window) < Before + reward;)
        {
            Game().Wait(1 / 60.0);
            if (const int now = Counted(window); now != shown)
                landed.push_back(now - std::exchange(shown, now));
        }
        WaitForMenu();
        return landed;
    }
};

TEST_F(RewardsTest, ACoinFlightCarriesFiveACoinAndNeverMoreThanTenCoins)
{
    remoteConfig = R"({"skip_x2_btn_win_levels_count": 1000})";
    LaunchToMenu();
    EXPECT_THAT(ClaimAndWatchTheCoins(7), testing::ElementsAre(5, 2));
    EXPECT_EQ(ClaimAndWatchTheCoins(50), std::vector(10, 5));
    // At five a coin, 51 would need eleven coins, so the share goes up to six: eight coins bring
    // 48 and a ninth brings the last 3.
    std::vector<int> split51(8, 6);
    split51.push_back(3);
    EXPECT_EQ(ClaimAndWatchTheCoins(51), split51);
}

TEST_F(RewardsTest, TheFlyingCoinsPassBehindTheTitle)
{
    LaunchToMenu();
    RewardWindow& window = *Windows().GetWindow<RewardWindow>();
    window.Initialize({CurrencyType::Coin, 100, 50}, [] {});
    Windows().ShowWindow(&window);
    Tap("Continue");

    int behind = 0;
    int over = 0;
    CanvasTree tree;
    while (Windows().IsOpen(&window))
    {
        Game().Wait(1 / 60.0);
        const std::vector<CanvasEntry>& drawn = tree.Collect(Stage::Current());
        const auto title = std::ranges::find_if(drawn, [&](const CanvasEntry& entry) {
            return entry.node->Name() == "Title" && entry.node->IsInside(window.GetNode());
        });
        ASSERT_NE(title, drawn.end());
        // The list is in drawing order, so an entry that comes before the title is painted first
        // and lies behind it. Coins that do not overlap the title count for neither side.
        for (auto entry = drawn.begin(); entry != drawn.end(); ++entry)
        {
            const bool crosses =
                entry->node->Get<CoinItemView>() && !entry->VisibleRect().Intersection(title->VisibleRect()).IsEmpty();
            if (crosses)
                ++(entry < title ? behind : over);
        }
    }
    // Without this check the test would pass even if no coin ever crossed the title.
    EXPECT_GT(behind, 0) << "no coin came near the title";
    EXPECT_EQ(over, 0) << "frames in which a coin is drawn over the title";
}

TEST_F(RewardsTest, AGiftStampsTheDayTakesTurnsAndReportsItsKindPlaceAndMinutes)
{
    remoteConfig = R"({"energy_enabled": 1, "lifes_enabled": 1, "gift_back_energy_reward_count": 30,
        "gift_back_lives_reward_count": 60, "gift_end_lives_reward_count": 45})";
    LaunchToMenu();
    using enum GiftWindow::Type;
    using enum GiftWindow::Placement;
    struct Case
    {
        GiftWindow::Type type;
        GiftWindow::Placement placement;
        // The stored type is not reset between cases: it must be 0 after BackEnergy, still 0 after
        // EndLives, and 1 after BackLives. Changing the order of the cases can change these
        // expectations.
        int lastBackType;
        Json report;
    };
    for (const Case& gift :
         {Case{BackEnergy, Library, 0, {{"type", "energy"}, {"placement", "library"}, {"period", 30}}},
          {EndLives, Win, 0, {{"type", "lifes"}, {"placement", "win_screen"}, {"period", 45}}},
          {BackLives, Win, 1, {{"type", "lifes"}, {"placement", "win_screen"}, {"period", 60}}}})
    {
        // Wipes the date stamped by the previous case, so that the comparison below can succeed
        // only if this opening writes it anew. The comparison is exact, so the clock must read the
        // same here and when the window stamps the day.
        PrefsExtensions::SetDate(GiftWindow::LAST_SHOWED_GIFT_DATE_PREF_KEY, DateTime::MinValue());
        const DateTime opened = DateTime::Now();
        Windows().OpenWindow<GiftWindow>()->Initialize(gift.type, {}, gift.placement);
        WaitForWindow("GiftWindow");

        EXPECT_EQ(PrefsExtensions::GetDate(GiftWindow::LAST_SHOWED_GIFT_DATE_PREF_KEY), opened);
        EXPECT_EQ(Preferences::GetInt(GiftWindow::LAST_SHOWED_BACK_TYPE_PREF_KEY), gift.lastBackType);
        EXPECT_FALSE(GiftWindow::IsTimeToShow(EndLives, Library)) << "one gift a day";
        Json report = Outbox("analytics").back().at("parameters");
        // These properties are checked for presence alone: erase returns 1 if the key was there.
        // What remains must equal the expected report, so an additional property fails the test.
        for (const char* property : {"session_id", "open_by", "count_coins", "count_energy", "count_lifes"})
            EXPECT_EQ(report.erase(property), 1u) << property;
        EXPECT_EQ(report, gift.report);

        Tap("Claim");
        WaitForMenu();
    }
    EXPECT_TRUE(Inject<EnergyController>()->IsUnlimited());
    EXPECT_TRUE(Inject<LivesController>()->IsUnlimited());
}

} // namespace
} // namespace pelmora::test
