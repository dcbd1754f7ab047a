/*
 * Checks which theme and audio settings follow the device, which last only for the moment and
 * which are kept. Restart stands for a new launch: what is still in force after it must have been
 * stored. Theme tests bring up the services with StartUi, while audio tests call StartAudio after
 * each Restart to get a new manager.
 */
#include "UiTest.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/io/Preferences.h"
#include "foundation/AppMessages.h"
#include "platform/device/AndroidBridge.h"
#include "ui/audio/AudioManager.h"
#include "ui/theme/switchers/ColorSwitcher.h"

namespace pelmora::test
{

namespace
{

using ThemeMode = DeviceThemeWrapper::ThemeMode;
using ThemeTest = UiTest;

TEST_F(ThemeTest, AutoFollowsTheNightModeAtLaunchOnPhonesThatHaveOne)
{
    Device().nightMode = true;
    StartUi();
    // The device changes after launch, and the unpause must not take that up.
    Device().nightMode = false;
    DeviceThemeWrapper::OnAppUnpause();
    EXPECT_TRUE(DeviceThemeWrapper::IsDarkTheme());
    EXPECT_EQ(DeviceThemeWrapper::SelectedThemeName(), "auto");

    Restart();
    Device().nightMode = true;
    // API level 28 is below 29, where Android's system-wide dark theme begins, so night mode has
    // to be ignored. The answer is set before StartUi, when the device is read.
    platform::Use<platform::AndroidBridge>().Answer("android.os.Build$VERSION", "SDK_INT", 28);
    StartUi();
    EXPECT_FALSE(DeviceThemeWrapper::IsDarkTheme());
}

TEST_F(ThemeTest, HiddenSwitchersFollowAndOnlyAChoiceOutlastsAPause)
{
    // Four different colours, so that each pair of state and theme can be told apart.
    const ThemedColor on{Color::Hex(1), Color::Hex(2)};
    const ThemedColor off{Color::Hex(3), Color::Hex(4)};
    StartUi();
    Image& image = Root().AddChild("Hidden").SetActive(false).Add<Image>();
    auto& switcher = image.GetNode().Add<ColorSwitcher>(on, off);

    DeviceThemeWrapper::PreviewTheme(ThemeMode::Dark);
    EXPECT_EQ(image.GetColor(), off.dark);
    switcher.Switch();
    EXPECT_EQ(image.GetColor(), on.dark);
    // The unpause drops the previewed theme but not the switcher's state, hence on.light.
    Inject<MessageBus>()->Fire<ApplicationUnpause>();
    EXPECT_EQ(image.GetColor(), on.light);

    DeviceThemeWrapper::ChangeTheme(ThemeMode::Dark);
    Restart();
    StartUi();
    EXPECT_TRUE(DeviceThemeWrapper::IsDarkTheme());
}

struct AudioManagerTest : EngineTest
{
    void StartAudio()
    {
        audio = Root().Add<AudioManager>();
        AudioManager::Initialize();
        AudioManager::PlayMusic();
        // Lets the music run on, so that a later Position above 0.3 proves that PlayTrack(3) did
        // not start it again.
        Wait(0.5);
    }

    const AudioSource& Music() { return audio->MusicSource(); }

    Ref<AudioManager> audio;
};

TEST_F(AudioManagerTest, ABadTrackIdPlaysTheDefaultAndOnlyAChangeIsKept)
{
    Preferences::SetInt("track_id", 99);
    StartAudio();
    EXPECT_EQ(Music().Clip()->Name(), "track_3");
    EXPECT_TRUE(Music().IsPlaying() && Music().IsLooping());

    AudioManager::PlayTrack(3);
    EXPECT_GT(Music().Position(), 0.3);
    // PlayTrack leaves the current id at 3; ChangeTrack is the call whose choice outlasts the
    // restart.
    AudioManager::PlayTrack(1);
    EXPECT_EQ(AudioManager::CurrentTrackId(), 3);
    AudioManager::ChangeTrack(2);
    Restart();
    StartAudio();
    EXPECT_EQ(Music().Clip()->Name(), "track_2");
}

TEST_F(AudioManagerTest, MusicComesBackFromAPauseOnlyWhileItIsSwitchedOn)
{
    StartAudio();
    for (const bool on : {true, false})
    {
        AudioManager::SetMusicEnabled(on);
        Pause();
        EXPECT_FALSE(Music().IsPlaying());
        Resume();
        Wait(0.5);
        EXPECT_EQ(Music().IsPlaying(), on);
        EXPECT_FLOAT_EQ(Music().Volume(), on ? 0.3f : 0);
    }
}

TEST_F(AudioManagerTest, CallersWaitForAnEffectOnlyIfItIsHeard)
{
    StartAudio();
    const float seconds = AudioManager::Play(SoundClip::Win).Duration();
    EXPECT_GT(seconds, 0);
    // The duration handed to callers is the full length of the clip.
    EXPECT_EQ(seconds, audio->SoundSource().Clip()->Length());

    AudioManager::SetSoundsEnabled(false);
    Restart();
    StartAudio();
    bool ended = false;
    AudioManager::Play(SoundClip::Win).OnComplete([&] { ended = true; });
    // With sounds off, completion has to come within one frame, so that a caller does not wait for
    // silence.
    Step();
    EXPECT_TRUE(ended && !audio->SoundSource().IsPlaying());
}

} // namespace

} // namespace pelmora::test
