/*
 * Checks a settings panel and a tutorial hand through taps, touches and waiting, and compares what
 * is on screen with what has been stored.
 */
#include "content/remote/RemoteConfigManager.h"
#include "engine/canvas/CanvasGroup.h"
#include "progress/ApplicationData.h"
#include "services/device/VibrationManager.h"
#include "ui/UiTest.h"
#include "ui/audio/AudioManager.h"
#include "windows/dormant/SettingsPanel.h"
#include "windows/dormant/TutorHand.h"

namespace pelmora::test
{

namespace
{

using DormantWindowsTest = UiTest;

TEST_F(DormantWindowsTest, TheGearOpensTheSwitchesWithTheStoredChoicesAndKeepsWhatIsChanged)
{
    StartUi();
    Root().Add<AudioManager>();
    AudioManager::Initialize();
    // Both switches start on, so the first tap on each must turn it off, in the stored value as
    // well.
    VibrationManager::SetEnabledSettings(true);
    AudioManager::SetSoundsEnabled(true);
    const Node& panel = *Root().AddChild<SettingsPanel>("SettingsPanel").GetNode().Find("Panel");
    Step();
    EXPECT_FALSE(panel.IsActive());

    Tap("ShowSettings");
    Tap("Sounds");
    Tap("Vibration");
    EXPECT_FALSE(AudioManager::SoundsEnabled());
    EXPECT_FALSE(RemoteConfigManager::GetLocalBool(RemoteKey::sounds));
    EXPECT_FALSE(RemoteConfigManager::GetLocalBool(RemoteKey::vibration));
    Tap("Close");
    EXPECT_FALSE(panel.IsActive());

    // The second opening has to start from the stored choices: one tap brings sounds back on,
    // while vibration, left untouched, must still be off.
    Tap("ShowSettings");
    Wait(0.5);
    Tap("Sounds");
    EXPECT_TRUE(AudioManager::SoundsEnabled());
    EXPECT_TRUE(RemoteConfigManager::GetLocalBool(RemoteKey::sounds));
    EXPECT_FALSE(RemoteConfigManager::GetLocalBool(RemoteKey::vibration));
}

TEST_F(DormantWindowsTest, TheHandFadesInAndGoesForGoodAtTheFirstTouch)
{
    Node& hand = Root().AddChild("Hand");
    hand.Add<TutorHand>().SetActive(true);
    Wait(0.5);
    EXPECT_FLOAT_EQ(hand.Get<CanvasGroup>()->Alpha(), 1);
    EXPECT_FALSE(ApplicationData::TutorShown());

    // The touch lands near a corner and is held for two frames before the release; both the hand's
    // node and the stored flag must have changed by the end.
    Press({10, 10});
    Step(2);
    Release();
    EXPECT_FALSE(hand.IsActive());
    EXPECT_TRUE(ApplicationData::TutorShown());
}

} // namespace

} // namespace pelmora::test
