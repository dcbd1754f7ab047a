/*
 * Drives the ad wrapper against a scripted mediation: the tests raise its ad events by hand, then
 * check which ads were requested or shown and which callbacks ran. The fixture starts online with
 * a shared interstitial interval of 35 seconds, but without consent, so a test calls Consent() and
 * then LoadBoth() before it expects an ad to show. Callbacks write their names into one list,
 * which makes both their number and their order checkable.
 */
#include "services/ads/AdMediationWrapper.h"

#include "ScriptedMediation.h"
#include "platform/services/Reachability.h"
#include "support/EngineTest.h"

namespace pelmora::test
{

namespace
{

using testing::ElementsAre;

const platform::AdError NoFill{"NoFill", "nothing to show"};

class AdMediationWrapperTest : public EngineTest
{
public:
    AdMediationWrapperTest()
    {
        SetOnline(true);
        const AdMediationKeys keys = AdMediationWrapper::Init().value();
        ads = AdMediationWrapper::Instance();
        ads->Init(keys);
        ads->SetInterstitialInterval(35);
    }

    static void SetOnline(bool online) { platform::Use<platform::Reachability>().Force(online); }

    void Consent()
    {
        mediation.Start();
        ads->GrantConsent({});
        Step();
    }

    // The ready flag is set before Loaded is raised, so a handler that asks about readiness during
    // the event already finds it true.
    void LoadBoth()
    {
        mediation.Interstitial.Loaded.Raise({});
        mediation.rewardedReady = true;
        mediation.Rewarded.Loaded.Raise({});
    }

    // Loads again right after the close, so a later refusal comes from the interval and not from a
    // missing ad.
    void WatchInterstitial(const std::string& placement)
    {
        ads->ShowInterstitial(placement, {});
        mediation.Interstitial.Hidden.Raise({});
        LoadBoth();
    }

    Callback Note(std::string what)
    {
        return [this, what] { happened.push_back(what); };
    }

    /// What has happened since the last call.
    std::vector<std::string> Happened()
    {
        // Callbacks that follow an ad's events get two steps to arrive. Tests that read the list
        // directly instead demand that a refused show has called back before it returned.
        Step(2);
        return std::exchange(happened, {});
    }

    // Initialised before the constructor body runs, so the scripted mediation is in place when the
    // wrapper is initialised there.
    ScriptedMediation& mediation = ScriptedMediation::Provide();
    AdMediationWrapper* ads = nullptr;
    std::vector<std::string> happened;
};

TEST_F(AdMediationWrapperTest, NothingIsLoadedBeforeConsentEvenWhenAShowIsAskedFor)
{
    Step();
    ads->ShowInterstitial("a", Note("close"));
    mediation.Start();
    ads->ShowRewarded(Note("reward"), Note("close"), "b");
    EXPECT_THAT(happened, ElementsAre("close", "close"));
    EXPECT_EQ(mediation.interstitialLoads.size() + mediation.rewardedLoads + mediation.banners, 0u);

    Consent();
    EXPECT_TRUE(mediation.hasConsent);
    EXPECT_EQ(mediation.interstitialLoads.size(), 1u);
    EXPECT_EQ(mediation.rewardedLoads, 1);
}

TEST_F(AdMediationWrapperTest, FailedLoadsBackOffAndASuccessStartsTheSeriesAgain)
{
    Consent();
    // Needs an earlier load, because back() is called on the list; Consent() makes it. The limit
    // of 60 seconds leaves room for the longest pause of 45.
    const auto pauseAfterFailure = [this] {
        const double failedAt = Time::Now();
        mediation.Interstitial.LoadFailed.Raise(NoFill);
        EXPECT_TRUE(WaitUntil([&] { return mediation.interstitialLoads.back() > failedAt; }, 60));
        return std::lround(Time::Now() - failedAt);
    };
    // The pause triples from 5 to 15 to 45 and stays there: a fourth step of 135 would run past
    // the wait.
    for (const int seconds : {5, 15, 45, 45})
        EXPECT_EQ(pauseAfterFailure(), seconds);
    mediation.Interstitial.Loaded.Raise({});
    EXPECT_EQ(pauseAfterFailure(), 5);
}

TEST_F(AdMediationWrapperTest, ANewSessionStartsTheBackOffAgainAndARevokedConsentReachesTheNetwork)
{
    Consent();
    // Two failures use up the pauses of 5 and 15 seconds, so the next would be 45. A pause of 5
    // afterwards shows that ResetSession began the series again.
    for (int failures = 0; failures < 2; ++failures)
    {
        const size_t loads = mediation.interstitialLoads.size();
        mediation.Interstitial.LoadFailed.Raise(NoFill);
        ASSERT_TRUE(WaitUntil([&] { return mediation.interstitialLoads.size() > loads; }, 60));
    }
    ads->ResetSession();
    const double failedAt = Time::Now();
    mediation.Interstitial.LoadFailed.Raise(NoFill);
    ASSERT_TRUE(WaitUntil([&] { return mediation.interstitialLoads.back() > failedAt; }, 60));
    EXPECT_EQ(std::lround(Time::Now() - failedAt), 5);

    ads->RevokeConsent();
    EXPECT_FALSE(mediation.hasConsent);
}

TEST_F(AdMediationWrapperTest, OfflineThereIsOneRetryHoweverOftenReadinessIsTested)
{
    SetOnline(false);
    Consent();
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(ads->CanShowInterstitial("a"));
    // The attempts at 0 and 5 seconds fall offline. The next pause is 15 seconds, so the load is
    // due at about 20: none has come at 19, one has at 21.
    Wait(6);
    SetOnline(true);
    Wait(13);
    EXPECT_TRUE(mediation.interstitialLoads.empty());
    Wait(2);
    ASSERT_EQ(mediation.interstitialLoads.size(), 1u);

    // A second chain would load again at 45 s, ahead of this failure's own retry.
    mediation.Interstitial.LoadFailed.Raise(NoFill);
    Wait(44);
    EXPECT_EQ(mediation.interstitialLoads.size(), 1u);
}

TEST_F(AdMediationWrapperTest, PlacementsShareAPauseThatAVideoRenewsUnlessTheyHaveTheirOwn)
{
    ads->SetCustomInterstitialsIntervalForPlacement("own", 50);
    Consent();
    LoadBoth();
    WatchInterstitial("a");
    // 34.5 seconds is just short of the shared 35, and one more second passes it.
    Wait(34.5);
    EXPECT_FALSE(ads->CanShowInterstitial("b"));
    Wait(1);
    EXPECT_TRUE(ads->CanShowInterstitial("b"));
    EXPECT_FALSE(ads->CanShowInterstitial("own")) << "without a stamp of its own it goes by the shared one";

    // Brings the time since the first ad to about 50.5 seconds, past the 50 of "own".
    Wait(15);
    WatchInterstitial("own");
    EXPECT_THAT(mediation.shown, ElementsAre("a", "own"));
    EXPECT_FALSE(ads->CanShowInterstitial("own"));
    // Showing "own" stamped that placement alone; the shared pause was not renewed.
    EXPECT_TRUE(ads->CanShowInterstitial("b"));

    ads->ShowRewarded({}, {}, "video");
    mediation.Rewarded.Hidden.Raise({});
    EXPECT_FALSE(ads->CanShowInterstitial("b"));
}

TEST_F(AdMediationWrapperTest, ACloseRunsOnceAlsoWhenTheAdFailsToDisplay)
{
    Consent();
    LoadBoth();
    ads->ShowInterstitial("a", Note("close"));
    EXPECT_THAT(Happened(), ElementsAre());
    mediation.Interstitial.DisplayFailed.Raise(NoFill);
    EXPECT_THAT(Happened(), ElementsAre("close"));
    // The failed display has already used up the close callback, so a late Hidden finds nothing to
    // run.
    mediation.Interstitial.Hidden.Raise({});
    EXPECT_THAT(Happened(), ElementsAre());

    ads->ShowRewarded(Note("reward"), Note("close"), "b");
    mediation.Rewarded.DisplayFailed.Raise(NoFill);
    mediation.Rewarded.Hidden.Raise({});
    EXPECT_THAT(Happened(), ElementsAre("close"));

    LoadBoth();
    SetOnline(false);
    ads->ShowRewarded(Note("reward"), Note("close"), "c");
    EXPECT_THAT(happened, ElementsAre("close"));
    EXPECT_THAT(mediation.shown, ElementsAre("a", "b"));
}

TEST_F(AdMediationWrapperTest, ASecondShowIsRefusedAndALateRewardStillReachesTheFirst)
{
    Consent();
    LoadBoth();
    ads->ShowRewarded(Note("reward 1"), Note("close 1"), "first");
    ads->ShowRewarded(Note("reward 2"), Note("close 2"), "second");
    ads->ShowInterstitial("third", Note("close 3"));
    EXPECT_THAT(mediation.shown, ElementsAre("first"));

    mediation.Rewarded.Hidden.Raise({});
    // The refused shows close at once, hence before the first video's own close.
    EXPECT_THAT(Happened(), ElementsAre("close 2", "close 3", "close 1"));
    // The reward outlives the close, but the first event uses it up and the second does nothing.
    mediation.OnRewardReceived.Raise();
    mediation.OnRewardReceived.Raise();
    EXPECT_THAT(Happened(), ElementsAre("reward 1"));
}

TEST_F(AdMediationWrapperTest, TheBannerExistsOnlyOnceItIsEnabledAndWanted)
{
    ads->HideBanner();
    Consent();
    EXPECT_EQ(mediation.banners, 0);
    ads->ShowBanner();
    ads->ChangeAdsPermissions(true, true, true);
    EXPECT_EQ(mediation.banners, 1);
    // Withdrawing the first permission removes the banner. Granting it again brings the banner
    // back without another ShowBanner, so the wish to see it is remembered.
    ads->ChangeAdsPermissions(false, true, true);
    EXPECT_EQ(mediation.banners, 0);
    ads->ChangeAdsPermissions(true, true, true);
    EXPECT_EQ(mediation.banners, 1);
}

} // namespace

} // namespace pelmora::test
