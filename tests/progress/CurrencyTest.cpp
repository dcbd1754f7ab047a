/*
 * Checks how currencies are stored, spent, refilled over time and made unlimited for a while.
 * Remote values set the start counts, periods and switches, so tests put them in place before
 * Launch, or raise SaveDefaultConfig to apply them later. Time is moved by Relaunch, which stands
 * for time away, or by Clock::Skip, after which the timer or a focus message makes the refill
 * catch up. Expected counts follow from 15 minutes for a life, 144 seconds for a unit of energy
 * and 10 energy for a Spend.
 */
#include "progress/ProgressTest.h"

#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Clock.h"
#include "engine/scene/MessageBus.h"
#include "foundation/AppMessages.h"
#include "services/analytics/AnalyticsController.h"
#include "services/notifications/Notification.h"
#include "services/notifications/RemoteNotification.h"

#include <climits>

namespace pelmora::test
{
namespace
{

constexpr auto Coin = CurrencyType::Coin;
constexpr auto Minutes = TimeSpan::FromMinutes;

using Stock = ProgressTest;

TEST_F(Stock, FollowsTheRemoteStartValueUntilItsFirstChange)
{
    Launch();
    EXPECT_EQ(Shop().GetCurrencyCount(Coin), 100);
    remote["coins_count"] = "150";
    // Spending 110 works because the untouched stock has moved from 100 to the remote 150. That
    // first change fixes it at 150 - 110 = 40, and the later 999 is ignored even after a restart.
    EXPECT_TRUE(Shop().UseCurrencyCount(Coin, 110));
    remote["coins_count"] = "999";

    Relaunch();
    EXPECT_EQ(Shop().GetCurrencyCount(Coin), 40);
}

TEST_F(Stock, RefusesBadSpendsAndNeverOverflows)
{
    Launch();
    std::vector<int> announced;
    Shop().OnCurrencyUsed.Subscribe(nullptr, [&](CurrencyType, int count) { announced.push_back(count); });
    Shop().OnCurrencyAdded.Subscribe(nullptr, [&](CurrencyType, int count) { announced.push_back(count); });

    EXPECT_FALSE(Shop().UseCurrencyCount(Coin, 101));
    EXPECT_FALSE(Shop().UseCurrencyCount(Coin, -1));
    EXPECT_TRUE(Shop().UseCurrencyCount(Coin, 99));
    Shop().AddCurrencyCount(Coin, INT_MAX);
    // Handlers receive the new count, not the amount: 100 - 99 = 1, then 1 + INT_MAX held at
    // INT_MAX. The two refused spends announce nothing.
    EXPECT_THAT(announced, testing::ElementsAre(1, INT_MAX));
}

class Refill : public ProgressTest
{
public:
    Refill() { remote["lifes_enabled"] = remote["energy_enabled"] = "1"; }

    void LoseAllLives()
    {
        // Ends when TryUse refuses. Do not call this in an unlimited period, where TryUse succeeds
        // even at zero and the loop would not end.
        while (Lives().TryUse(1))
        {}
    }

    /// Lets the time pass, and the app's timer notice.
    void Pass(TimeSpan span)
    {
        Clock::Skip(span);
        Wait(1.1);
    }
};

TEST_F(Refill, CountsWholePeriodsAcrossRestartsAndDropsTheRest)
{
    Launch();
    EXPECT_EQ(Lives().Count(), 3);
    LoseAllLives();
    EXPECT_TRUE(Lives().IsTimeToShowNotEnough(nullptr));

    Relaunch(Minutes(14));
    EXPECT_EQ(Lives().Count(), 0);
    EXPECT_NEAR(Lives().RestoreTimer().TotalMinutes(), 1, 0.01);
    // 14 + 6 = 20 minutes make one whole period of 15. The 5 left over are dropped, so the timer
    // starts again from 15.
    Relaunch(Minutes(6));
    EXPECT_EQ(Lives().Count(), 1);
    EXPECT_EQ(Lives().RestoreTimer(), Minutes(15));
    Relaunch(TimeSpan::FromDays(-1));
    EXPECT_EQ(Lives().Count(), 1) << "a clock that is set back gives nothing";
    Relaunch(TimeSpan::FromDays(8));
    EXPECT_EQ(Lives().Count(), 3);
    EXPECT_FALSE(Lives().IsRestoring());
}

TEST_F(Refill, RunsWhileTheGameDoesAndCatchesUpOnFocus)
{
    Launch();
    int restores = 0;
    Energy().OnRestore.Subscribe(nullptr, [&] { ++restores; });
    Pass(TimeSpan::FromDays(2));
    EXPECT_TRUE(Energy().Spend(nullptr));

    // With the wait in Pass this comes to 142.1 seconds, just short of 144. The next 3.1 carry it
    // past and bring one unit.
    Pass(TimeSpan::FromSeconds(141));
    EXPECT_EQ(Energy().Count(), 90) << "time spent full does not count";
    Wait(3.1);
    EXPECT_EQ(Energy().Count(), 91);

    Clock::Skip(TimeSpan::FromSeconds(3 * 144));
    Inject<MessageBus>()->Fire(ApplicationFocus{true});
    // Checked without a Wait, so the focus message itself must bring the three units. They count
    // as one restore, which makes 2 in all below.
    EXPECT_EQ(Energy().Count(), 94);
    Wait(2);
    EXPECT_EQ(restores, 2);

    // Add may go over the full 100: 94 + 50 = 144. Refilling stops there.
    Energy().Add(50);
    EXPECT_EQ(Energy().Count(), 144);
    EXPECT_FALSE(Energy().IsRestoring());
}

TEST_F(Refill, APeriodThatIsNotPositiveFallsBackOnTheDefault)
{
    remote["lifes_restore_time"] = "0";
    remote["energy_restore_time"] = "-5";
    Launch();
    Lives().TryUse(5);
    Energy().TryUse(10);
    Relaunch(Minutes(5));
    EXPECT_EQ(Lives().Count(), 2);
    // 100 - 10 = 90, and 300 seconds hold two whole periods of 144, which gives 92.
    EXPECT_EQ(Energy().Count(), 92);
}

TEST_F(Refill, UnlimitedPeriodsAddUpAndOutliveARestart)
{
    Launch();
    LoseAllLives();
    Lives().ActivateUnlimited(60);
    Lives().ActivateUnlimited(60);
    EXPECT_TRUE(Lives().TryUse(1));
    EXPECT_FALSE(Lives().IsTimeToShowNotEnough(nullptr));
    // Uses up both periods, 60 + 60 minutes. The refill starts from their end, so a nearly full 15
    // minutes remain.
    Pass(Minutes(120));
    EXPECT_EQ(Lives().Count(), 0) << "nothing is refilled for that time";
    EXPECT_NEAR(Lives().RestoreTimer().TotalMinutes(), 15, 0.1);

    Energy().ActivateUnlimited(60);
    Relaunch(Minutes(45));
    TimeSpan left;
    Energy().OnUpdateUnlimitedTimer.Subscribe(nullptr, [&](TimeSpan span) { left = span; });
    Wait(1.1);
    EXPECT_NEAR(left.TotalMinutes(), 15, 0.1);
    EXPECT_TRUE(Energy().Spend(nullptr));
    Pass(Minutes(15));
    EXPECT_TRUE(Energy().Spend(nullptr));
    // Two spends but one payment: the first fell in the unlimited period, the second took 100 to
    // 90.
    EXPECT_EQ(Energy().Count(), 90);
}

TEST_F(Refill, EnergyStopsOnlyUnpaidRegularPictures)
{
    remote["energy_count"] = "9";
    library[1]->hard_mode = true;
    Launch();
    Progress().UnlockLevelEnergy("c");
    // 9 is one short of the price. The picture that is neither hard nor unlocked is stopped, the
    // other two are let through.
    EXPECT_TRUE(Energy().IsTimeToShowNotEnough(library[0]));
    EXPECT_FALSE(Energy().IsTimeToShowNotEnough(library[1]) || Energy().IsTimeToShowNotEnough(library[2]));

    std::string outcome;
    EXPECT_FALSE(Energy().Spend([&] { outcome += "paid"; }, [&] { outcome += "short"; }));
    EXPECT_EQ(outcome, "short");
    EXPECT_EQ(Energy().Count(), 9);
}

TEST_F(Refill, APlayerFromBeforeEnergyContinuesStartedPicturesForFree)
{
    WriteText(File("a.sfs"), "");
    AnalyticsController::InstallVersion = 1;
    // The save file and the install version must be in place before this, as the check for started
    // pictures has no later trigger in the test.
    Launch();
    EXPECT_TRUE(Progress().IsUnlockedLevelEnergy("a"));
    EXPECT_FALSE(Progress().IsUnlockedLevelEnergy("b"));
}

TEST_F(Refill, ACurrencyThatIsOffCostsNothingUntilFetchedValuesSwitchItOn)
{
    remote["energy_enabled"] = "0";
    Launch();
    bool entered = false;
    // A false result does not by itself mean refusal: with energy off nothing is paid, yet the
    // first callback runs and the player gets in.
    EXPECT_FALSE(Energy().Spend([&] { entered = true; }));
    EXPECT_TRUE(entered);
    Energy().ActivateUnlimited(60);
    EXPECT_FALSE(Energy().IsUnlimited() || Energy().IsTimeToShowNotEnough(library[0]));

    remote["energy_enabled"] = "1";
    RemoteConfigManager::SaveDefaultConfig.Raise();
    EXPECT_TRUE(Energy().Spend(nullptr));
    EXPECT_EQ(Energy().Count(), 90);
}

TEST_F(Refill, TheReminderIsForTheMomentWhenTheStockIsFull)
{
    Launch();
    const DateTime filled = DateTime::Now();
    OrderedMap<std::string, RemoteNotification> schedule;
    schedule["lives"].Localization["en"]["title"] = "Ready?";
    EXPECT_FALSE(Lives().GetNotification(schedule, "lives", 300));

    Lives().TryUse(1);
    Lives().TryUse(1);
    EXPECT_FALSE(Lives().GetNotification(schedule, "other", 300));
    const Notification reminder = Lives().GetNotification(schedule, "lives", 300).value();
    // Two lives are missing, so 2 x 15 = 30 minutes. The exact comparison needs the clock to stand
    // still since DateTime::Now(), so put no Wait or Step in between.
    EXPECT_EQ(reminder.TargetTime, filled + Minutes(30));
    EXPECT_EQ(reminder.Title, "Ready?");
}

} // namespace
} // namespace pelmora::test
