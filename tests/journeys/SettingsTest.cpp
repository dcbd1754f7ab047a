/*
 * Drives the settings page of a running game by tapping named nodes: the switches, the theme and
 * track pickers, the support and legal rows, the erase of all data and the replay of the tutorial.
 * Results are read from the game's own statics, from the screen state or from the data folder.
 * Each journey enters through OpenSettings, so launch settings, remote config and planted files
 * are put in place before it. The journeys that erase go on with EraseEverything, which ends the
 * run, so more play after it takes a new launch.
 */
#include "app/Game.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Stage.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/services/AppServices.h"
#include "progress/currency/ShopContainer.h"
#include "support/GameTest.h"
#include "ui/audio/AudioManager.h"
#include "ui/theme/DeviceThemeWrapper.h"

#include <fstream>
#include <gmock/gmock.h>

namespace pelmora::test
{
namespace
{

namespace fs = std::filesystem;

/// Notes what the game asks of the analytics service, in order.
class NotedAnalytics : public platform::AppAnalytics
{
public:
    explicit NotedAnalytics(std::vector<std::string>& calls) : _calls(calls) {}

    // Switch, reset and event names share one list, so their order among each other can be
    // checked. User properties are left out of it.
    void SetCollectionEnabled(bool enabled) override { _calls.emplace_back(enabled ? "collect" : "stop"); }
    void SetUserProperty(std::string_view, std::string_view) override {}
    void LogEvent(std::string_view name, const Parameters&) override { _calls.emplace_back(name); }
    void ResetData() override { _calls.emplace_back("reset"); }

private:
    // Belongs to the test, which must keep it alive as long as the service can be called.
    std::vector<std::string>& _calls;
};

class SettingsTest : public GameTest
{
public:
    void OpenSettings()
    {
        LaunchToMenu();
        Tap("Tab.Settings");
    }

    // Starts from the settings page and returns with no game running.
    void EraseEverything()
    {
        Tap("About");
        WaitForWindow("AboutUsWindow");
        Tap("EraseData");
        Tap("Erase");
        // Waits for the game itself to ask to quit, so that the Quit() below does not stand in for
        // that request.
        WaitUntil("the end", [](const auto&) { return Stage::Current().IsQuitRequested(); });
        Quit();
    }

    // Names of the top level only, in no fixed order, so callers have to compare them unordered.
    std::vector<std::string> DataFolderEntries() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(DataDir()))
            names.push_back(entry.path().filename());
        return names;
    }
};

TEST_F(SettingsTest, SwitchesAreKeptBetweenRuns)
{
    OpenSettings();
    // One tap flips a switch once: the first three start on and end off, HideCompleted goes the
    // other way.
    for (const char* name : {"Music", "Sounds", "Vibration", "HideCompleted"})
        Tap(name);
    Restart();
    Tap("Tab.Settings");
    Game().WaitFor("Music");

    EXPECT_FALSE(AudioManager::MusicEnabled());
    EXPECT_FALSE(AudioManager::SoundsEnabled());
    EXPECT_FALSE(RemoteConfigManager::GetLocalBool(RemoteKey::vibration));
    EXPECT_TRUE(RemoteConfigManager::GetLocalBool(RemoteKey::hide_completed));
    // One tap turns the music on, so the switch itself also came back as off and not just the
    // audio.
    Tap("Music");
    EXPECT_TRUE(AudioManager::MusicEnabled());
}

TEST_F(SettingsTest, AThemeIsPreviewedUndoneByGoingBackAndKeptByApply)
{
    settings.launch.dark = true;
    OpenSettings();
    // Written after the launch, so the picker meets it in a running game. On this dark device,
    // leaving without applying still has to end dark.
    Preferences::SetInt("theme_mode", 7);
    // Close has to come first: Apply stores the light theme, and going back afterwards would have
    // no dark one to return to.
    for (const auto& [leaveBy, endsDark] : {std::pair{"Close", true}, {"Apply", false}})
    {
        Tap("Appearance");
        Tap("Theme.Light");
        // A second tap on the same choice must not switch the preview back.
        Tap("Theme.Light");
        EXPECT_FALSE(DeviceThemeWrapper::IsDarkTheme());
        Tap(leaveBy);
        WaitForMenu();
        EXPECT_EQ(DeviceThemeWrapper::IsDarkTheme(), endsDark);
        EXPECT_EQ(State().Shows("Light"), !endsDark);
    }
}

TEST_F(SettingsTest, ATrackIsPreviewedUndoneByGoingBackAndKeptByApply)
{
    OpenSettings();
    // Reads the clip of the music source, which tells a preview from the stored track id checked
    // further down.
    const auto playing = [] { return Stage::Current().Find<AudioManager>()->MusicSource().Clip(); };
    const auto first = playing();
    for (const auto& [leaveBy, isKept] : {std::pair{"Close", false}, {"Apply", true}})
    {
        Tap("Soundtrack");
        // Two choices in a row, so that going back must return to the track from before the picker
        // and not to Track.0.
        Tap("Track.0");
        Tap("Track.1");
        EXPECT_NE(playing(), first);
        Tap(leaveBy);
        WaitForMenu();
        EXPECT_EQ(playing() != first, isKept);
        // The id stays 3 through a preview that is closed, and becomes 1 once Apply keeps Track.1.
        EXPECT_EQ(AudioManager::CurrentTrackId(), isKept ? 1 : 3);
        EXPECT_EQ(State().Shows("Garden Path"), isKept);
    }
}

TEST_F(SettingsTest, APreviewEndsWithItsPickerWhenALinkClosesIt)
{
    struct Case
    {
        const char* picker;
        const char* choice;
        // A bonus picture's link closes every window and stays on the menu; the second time it was unlocked already.
        const char* opened;
        const char* leaveBy;
    };
    OpenSettings();
    const auto playing = [] { return Stage::Current().Find<AudioManager>()->MusicSource().Clip(); };
    const auto firstTrack = playing();
    for (const Case& step : {Case{"Appearance", "Theme.Dark", "BonusOpenedWindow", "Close"},
                             Case{"Soundtrack", "Track.1", "InfoWindow", "Ok"}})
    {
        Tap(step.picker);
        Tap(step.choice);
        Game().OpenLink("differences://page?id=p13");
        WaitForWindow(step.opened);
        // Checked while the link's window is still open, so the preview ended with its picker and
        // not with the later return to the menu.
        EXPECT_FALSE(DeviceThemeWrapper::IsDarkTheme());
        EXPECT_EQ(playing(), firstTrack);
        Tap(step.leaveBy);
        WaitForMenu();
        // Brings the settings back for the next picker, whichever tab the link left in front.
        Tap("Tab.Settings");
    }
}

TEST_F(SettingsTest, ThePickerShowsTheStoredThemeAgainWhenTheGameReturnsFromTheBackground)
{
    OpenSettings();
    Tap("Appearance");
    Tap("Theme.Dark");
    // Without a preview in force here, the check for a light theme after the return would prove
    // nothing.
    ASSERT_TRUE(DeviceThemeWrapper::IsDarkTheme());
    Game().Pause();
    Game().Resume();
    Game().Wait(1);
    EXPECT_FALSE(DeviceThemeWrapper::IsDarkTheme());

    // Nothing has been chosen since the return, so Apply must keep Auto and not the dark theme
    // tapped before the pause.
    Tap("Apply");
    WaitForMenu();
    EXPECT_EQ(DeviceThemeWrapper::SelectedThemeMode(), DeviceThemeWrapper::ThemeMode::Auto);
    EXPECT_FALSE(DeviceThemeWrapper::IsDarkTheme());

    // A choice made after the return is previewed and kept as usual.
    Tap("Appearance");
    Tap("Theme.Dark");
    Tap("Apply");
    WaitForMenu();
    EXPECT_EQ(DeviceThemeWrapper::SelectedThemeMode(), DeviceThemeWrapper::ThemeMode::Dark);
}

TEST_F(SettingsTest, TheSupportAndLegalRowsOpenTheirAddresses)
{
    using testing::EndsWith, testing::StartsWith;
    OpenSettings();
    Tap("Support");
    Tap("About");
    Tap("Terms");
    Tap("Privacy");
    // ElementsAre checks the order too: support first, then the two legal rows reached through
    // About.
    EXPECT_THAT(platform::Use<platform::Device>().OpenedUrls(),
                testing::ElementsAre(StartsWith("mailto:"), EndsWith("/terms"), EndsWith("/privacy")));
}

TEST_F(SettingsTest, ErasingLeavesOnlyWhatIsNotTheGamesAndTheNextLaunchIsAFirstOne)
{
    // Stands for data outside the game's folder. The erase has to remove the links that lead here
    // without following them.
    const TempFolder elsewhere;
    std::ofstream(elsewhere.Path() / "diary.txt") << "mine";
    std::ofstream(DataDir() / "notes.txt") << "mine";
    fs::create_directories(DataDir() / "Holidays");
    fs::create_directories(DataDir() / "Progress");
    // One link lies inside a folder of the game and the other takes the place of such a folder, as
    // the erase may meet both.
    fs::create_directory_symlink(elsewhere.Path(), DataDir() / "Progress" / "link");
    fs::create_directory_symlink(elsewhere.Path(), DataDir() / "Saves");

    OpenSettings();
    // Taken before the five coins are added, so it is what a first launch has to show again.
    const int startingCoins = ShopContainer::Instance()->GetCurrencyCount(CurrencyType::Coin);
    ShopContainer::Instance()->AddCurrencyCount(CurrencyType::Coin, 5);
    Tap("Music");
    EraseEverything();

    // Progress and Saves are gone along with their links, while the lock file and the two foreign
    // entries stay.
    EXPECT_THAT(DataFolderEntries(), testing::UnorderedElementsAre(".lock", "notes.txt", "Holidays"));
    EXPECT_TRUE(fs::exists(elsewhere.Path() / "diary.txt"));

    // The launch after an erase asks for consent again and leads into the tutorial instead of the
    // menu.
    LaunchPastConsent();
    WaitForWindow("TutorialWindow");
    EXPECT_TRUE(AudioManager::MusicEnabled());
    EXPECT_EQ(ShopContainer::Instance()->GetCurrencyCount(CurrencyType::Coin), startingCoins);
}

TEST_F(SettingsTest, TheEraseIsReportedBeforeTheAnalyticsForgetThePlayer)
{
    std::vector<std::string> calls;
    // The service is provided before StartGame, so that the game finds this one from its first
    // call on.
    settings.start = [&calls] {
        platform::Provide<platform::AppAnalytics>(std::make_shared<NotedAnalytics>(calls));
        StartGame();
    };
    OpenSettings();
    EraseEverything();
    // Guards the iterator arithmetic below, which is undefined for a list of fewer than three
    // calls.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_THAT(std::vector(calls.end() - 3, calls.end()),
                testing::ElementsAre("custom_user_data_erase", "reset", "stop"));
}

TEST_F(SettingsTest, AReplayOfHowToPlaySparesOnlyTheNextInterstitialOnLeaving)
{
    // With both at 0 a plain departure shows an ad, which the first and the last expectation rely
    // on.
    remoteConfig = R"({"ad_inter_start": 0, "ad_inter_delay": 0})";
    OpenSettings();
    // Leaves the settings for the library, tells whether an ad came up, and returns to the
    // settings so that it can be called again.
    const auto leavingShowsAnAd = [this](bool replay) {
        if (replay)
        {
            Tap("HowToPlay");
            Tap("Back");
            WaitForMenu();
        }
        Tap("Tab.Library");
        Game().Wait(0.5);
        const bool shown = State().HasWindow("FullScreenAd");
        if (shown)
            Tap("Close");
        WaitForMenu();
        Tap("Tab.Settings");
        return shown;
    };
    EXPECT_TRUE(leavingShowsAnAd(false));
    EXPECT_FALSE(leavingShowsAnAd(true));
    // The third departure shows that the replay's exemption was used up by the second.
    EXPECT_TRUE(leavingShowsAnAd(false));
}

} // namespace
} // namespace pelmora::test
