/*
 * Plays consent, ads, page links, the support mail and vibration through a running game, then
 * reads the outboxes, the opened addresses and the recorded bridge calls. Consent tests can put a
 * scripted mediation in place before the game starts, while the ad tests tap real windows such as
 * FullScreenAd. Settings, remote configuration and start hooks have to be set before the launch.
 * Counters and opened addresses add up over a test, so later expectations include the earlier
 * results.
 */
#include "ScriptedMediation.h"
#include "app/Game.h"
#include "app/MainManager.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Text.h"
#include "engine/io/Json.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Stage.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/Device.h"
#include "progress/ProgressManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsController.h"
#include "services/device/Support.h"
#include "services/device/VibrationManager.h"
#include "services/links/LinkHelper.h"
#include "support/GameTest.h"
#include "ui/screen/Screen.h"
#include "ui/widgets/RichTextLinker.h"

namespace pelmora::test
{

namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::vector<std::string>& OpenedUrls()
{
    return platform::Use<platform::Device>().OpenedUrls();
}

class ConsentTest : public GameTest
{
public:
    // The hook runs during Launch(), so the mediation is provided and prepared before StartGame()
    // can use it. Until then the mediation pointer is null.
    void LaunchWith(std::function<void(ScriptedMediation&)> prepare)
    {
        settings.start = [this, prepare] {
            mediation = &ScriptedMediation::Provide();
            prepare(*mediation);
            StartGame();
        };
        Launch();
    }

    void WaitForMainScene()
    {
        WaitUntil("the main scene", [](const auto& state) { return state.screen != "Splash"; });
    }

    // Searches the label in steps of 4 units for a point where LinkAt returns the id, and taps
    // there. A link smaller than the step could be missed; if none is found the test fails.
    void FollowLink(const std::string& id)
    {
        const Node& rules = Stage::Current().Find<RichTextLinker>()->GetNode();
        const Rect area = rules.WorldRect();
        for (float y = area.y; y < area.y + area.height; y += 4)
        {
            for (float x = area.x; x < area.x + area.width; x += 4)
            {
                // The tap lands 2 units beyond the first hit, away from the link's very edge.
                if (rules.Get<Label>()->LinkAt({x, y}) == id)
                    return Game().Tap(drive::FlipY({x + 2, y + 2}));
            }
        }
        FAIL() << "the rules have no link " << id;
    }

    ScriptedMediation* mediation = nullptr;
};

TEST_F(ConsentTest, NothingLeavesTheGameUntilItIsAcceptedAndItIsAskedOnlyOnce)
{
    Launch();
    WaitForWindow("GDPRWindow");
    FollowLink("options");
    WaitForWindow("GDPRWarningWindow");
    EXPECT_TRUE(State().Shows("Welcome to Pelmora!")) << "the consent went out of sight under its options";
    Tap("Close");
    WaitForWindow("GDPRWindow");
    FollowLink("privacy");
    EXPECT_THAT(OpenedUrls(), ElementsAre(testing::EndsWith("/privacy")));

    // Twenty seconds give a delayed sender time to show itself while consent is still open.
    Game().Wait(20);
    for (const char* outbox : {"ads", "analytics", "attribution", "social"})
        EXPECT_THAT(Outbox(outbox), IsEmpty()) << outbox;

    Tap("Accept");
    WaitForMainScene();
    EXPECT_FALSE(Outbox("ads").empty());
    // Searches the whole dumped line, so the event name is found in whichever field it stands.
    const auto isAcceptance = [](const Json& line) { return Text::Contains(line.dump(), "onboarding_gdpr_accept"); };
    EXPECT_EQ(std::ranges::count_if(Outbox("analytics"), isAcceptance), 1);

    Quit();
    Launch();
    // Nobody taps Accept this time, so reaching the main scene shows that the earlier answer was
    // kept.
    WaitForMainScene();
}

TEST_F(ConsentTest, WhenTheMediationNeverStartsThePlayerIsAskedAndPlaysWithoutAds)
{
    // Nothing is prepared and nobody calls Start(), so this mediation stays silent for the whole
    // test.
    LaunchWith([](ScriptedMediation&) {});
    WaitForWindow("GDPRWindow");
    EXPECT_FALSE(mediation->hasConsent);
    Tap("Accept");
    WaitForMainScene();

    int closes = 0;
    AdsManager::Instance()->ShowRewardedVideo(
        RewardedPlacement::test, [] { FAIL(); }, [&closes] { ++closes; });
    // Checked without waiting: the refusal must call close before ShowRewardedVideo returns.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(mediation->rewardedLoads, 0);
    EXPECT_EQ(AdsManager::BannerHeight(), 0);
}

TEST_F(ConsentTest, WhereNoDialogAppliesNoneShowsAndNothingIsStored)
{
    LaunchWith(
        [](ScriptedMediation& scripted) { scripted.dialog = ScriptedMediation::ConsentDialogState::DoesNotApply; });
    // The delay puts the mediation's start well after the game's own, so its answer arrives late.
    Game().Wait(2);
    mediation->Start();
    WaitForMainScene();
    EXPECT_TRUE(mediation->hasConsent);
    // Consent reaches the mediation here without a player's answer, so none may be stored as if it
    // had been given.
    EXPECT_FALSE(Preferences::HasKey("gdpr_accept_value"));
}

class AdsTest : public GameTest
{
public:
    static AdsManager& Ads() { return *AdsManager::Instance(); }

    void AskForInterstitial(InterstitialPlacement placement)
    {
        Ads().ShowInterIfAvailable(placement, [this] { ++closes; });
    }

    // Shares the closes counter with AskForInterstitial, so a test that mixes both has to add them
    // up.
    void AskForVideo()
    {
        Ads().ShowRewardedVideo(
            RewardedPlacement::hint_reward, [this] { ++rewards; }, [this] { ++closes; });
    }

    // The short wait after the menu returns gives the ad's callbacks time to run before the
    // counters are read.
    void CloseWindow()
    {
        Tap("Close");
        WaitForMenu();
        Game().Wait(0.2);
    }

    int closes = 0;
    int rewards = 0;
};

TEST_F(AdsTest, InterstitialsWaitForAFinishedPictureAndHonourTheSwitchedOffPlacements)
{
    remoteConfig = R"({"ad_inter_placements_off": "winscreen_show_daily"})";
    LaunchToMenu();
    AskForInterstitial(InterstitialPlacement::start_game);
    MainManager::ProgressManager()->SetTotalFinishedLevels(1);
    AskForInterstitial(InterstitialPlacement::winscreen_show);
    // The first request is refused because no picture is finished, the second because of the
    // configured placement: start_game is shown right afterwards with the same one finished
    // picture.
    EXPECT_EQ(closes, 2);

    AskForInterstitial(InterstitialPlacement::start_game);
    WaitForWindow("FullScreenAd");
    AskForVideo();
    // The third close belongs to the refused video. The interstitial is still open, and its own
    // close makes four.
    EXPECT_EQ(closes, 3);
    EXPECT_TRUE(AdsManager::HideApplicationByAds()) << "the refused video must not end the interstitial's hold";
    CloseWindow();
    EXPECT_EQ(closes, 4);
    EXPECT_FALSE(AdsManager::HideApplicationByAds());

    EXPECT_FALSE(Ads().CanShowInterstitial(InterstitialPlacement::winscreen_next));
    // The pause between interstitials is over after 35 seconds.
    Game().Wait(35);
    EXPECT_TRUE(Ads().CanShowInterstitial(InterstitialPlacement::winscreen_next));
}

TEST_F(AdsTest, OnlyAClipWatchedToItsEndIsRewardedAndItClosesWhileTheGameIsLocked)
{
    LaunchToMenu();
    AskForVideo();
    // Four seconds are too short for the reward, while the 5.5 seconds further down are enough;
    // both times close is called once.
    Game().Wait(4);
    CloseWindow();
    EXPECT_EQ(std::pair(rewards, closes), std::pair(0, 1));

    // Locks the game's input before the ad opens; the ad's Close button must work all the same.
    Inject<Screen>()->DisableInteractions();
    AskForVideo();
    Game().Wait(5.5);
    Tap("Close");
    Game().Wait(0.2);
    EXPECT_EQ(std::pair(rewards, closes), std::pair(1, 2));
    EXPECT_TRUE(State().inputLocked);
}

TEST_F(AdsTest, OfflineAVideoShowsTheNoInternetWindowInstead)
{
    settings.offline = true;
    LaunchToMenu();
    AskForVideo();
    WaitForWindow("NotConnectionWindow");
    // The close callback runs when this window is dismissed, so the caller goes on as after an ad,
    // but without a reward.
    CloseWindow();
    EXPECT_EQ(std::pair(rewards, closes), std::pair(0, 1));
}

TEST_F(AdsTest, AWaitForAVideoShowsItWhenReadyAndOnlineOnly)
{
    LaunchToMenu();
    int shows = 0;
    const auto waitForVideo = [&] {
        // The first callback counts videos that really opened, apart from the reward and the
        // close.
        Ads().ShowRewardedIfExistsOrWaitIt(
            RewardedPlacement::hint_reward, [&] { ++shows; }, [this] { ++rewards; }, [this] { ++closes; });
    };
    waitForVideo();
    WaitForWindow("FullScreenAd");
    EXPECT_EQ(shows, 1);
    Game().Wait(6);
    CloseWindow();
    EXPECT_EQ(std::pair(rewards, closes), std::pair(1, 1));

    Game().SetOnline(false);
    // Gives the game time to notice the lost connection before the next request.
    Game().Wait(3);
    waitForVideo();
    WaitForWindow("NotConnectionWindow");
    CloseWindow();
    // Offline only closes goes up, from 1 to 2; no video was shown and none rewarded.
    EXPECT_EQ(std::tuple(shows, rewards, closes), std::tuple(1, 1, 2));
}

TEST_F(AdsTest, OfflineNoBannerLoadsUntilTheNetworkIsBack)
{
    settings.offline = true;
    LaunchToMenu();
    const auto hasBanner = [](const auto& state) { return state.Find("AdMark") != nullptr; };
    Game().Wait(12);
    EXPECT_FALSE(hasBanner(State()));

    Game().SetOnline(true);
    WaitUntil("the banner", hasBanner, 12);
}

using DeviceServicesTest = GameTest;

TEST_F(DeviceServicesTest, APageFallsBackToTheBrowserOnlyWhenNoAppTookItsOwnLink)
{
    LaunchToMenu();
    LinkHelper::OpenPage("app://", "one", "https://one");
    // Asked for while the first page is still pending, so it is dropped: neither of its addresses
    // is ever opened.
    LinkHelper::OpenPage("app://", "ignored", "https://ignored");
    Game().Wait(0.5);
    Stage::Current().OnPause.Raise(true);
    Stage::Current().OnPause.Raise(false);
    LinkHelper::OpenPage("app://", "two?a=b", "https://two");
    // Too early for the fallback: the browser address is missing after 0.8 seconds and present
    // after 2.8. The question mark and equals sign of the id are escaped in the app link.
    Game().Wait(0.8);
    EXPECT_THAT(OpenedUrls(), ElementsAre("app://one", "app://two%3Fa%3Db"));
    Game().Wait(2);
    EXPECT_THAT(OpenedUrls(), ElementsAre("app://one", "app://two%3Fa%3Db", "https://two"));

    LinkHelper::OpenPhotoPage();
    Game().Wait(1.5);
    // Both addresses are expected, since no pause reports that an app opened. The list still holds
    // the earlier pages, so only a superset can be asked for.
    EXPECT_THAT(OpenedUrls(), testing::IsSupersetOf({"example-photos://user?username=pelmora_game",
                                                     "https://photos.example.com/pelmora_game/"}));
}

TEST_F(DeviceServicesTest, TheSupportMailCarriesAnEscapedReport)
{
    LaunchToMenu();
    // Unescaped, this model name would add a cc field to the mail. The single ampersand counted
    // below is the one between subject and body.
    platform::Use<platform::Device>().model = "A&cc=b";
    Support::SendEmail();
    const std::string url = OpenedUrls().at(0);
    EXPECT_THAT(url, testing::StartsWith("mailto:support@example.com?subject=Pelmora&body=%0A%0A%0A%0A%0A------"));
    EXPECT_EQ(std::ranges::count(url, '&'), 1);
    EXPECT_THAT(Text::PercentDecode(url),
                HasSubstr("App Version: 1.0.0(1)\nSession id: " + AnalyticsController::Instance()->SessionID()));
}

TEST_F(DeviceServicesTest, AnOldSystemVibratesByDurationAndOnlyWithTheSettingOn)
{
    // The system version is answered before StartGame(), so the game already sees 25 when it
    // starts.
    settings.start = [] {
        platform::Use<platform::AndroidBridge>().Answer("android.os.Build$VERSION", "SDK_INT", 25);
        StartGame();
    };
    LaunchToMenu();
    for (const bool enabled : {false, true})
    {
        VibrationManager::SetEnabledSettings(enabled);
        VibrationManager::VibrateIfSupportAndEnabled(VibrationManager::VibrationType::VIBRATE);
    }
    const auto calls = platform::Use<platform::AndroidBridge>().CallsOf("vibrate");
    // The pass with the setting off makes no call, so the single one comes from the second pass,
    // with the duration of 40 as its first argument.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments.at(0).AsInt(), 40);
}

} // namespace

} // namespace pelmora::test
