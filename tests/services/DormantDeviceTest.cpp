/*
 * Calls device helpers on a scripted platform: a test sets the phone's answers, runs a helper and
 * checks the recorded bridge calls or the stored values. No game is launched, so a test binds or
 * initialises what its helper needs. The last test works in a child process, because the signal it
 * raises ends that process.
 */
#include "engine/io/Preferences.h"
#include "engine/scene/MessageBus.h"
#include "engine/scene/Stage.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/Device.h"
#include "services/device/VibrationManager.h"
#include "services/dormant/DefaultGdprPlatform.h"
#include "services/dormant/device/AndroidToaster.h"
#include "services/dormant/device/DisplayMetricsIOS.h"
#include "services/dormant/device/SignalCatcher.h"
#include "services/dormant/device/SignalHandlerPlugin.h"
#include "services/dormant/device/StatusBarEditor.h"
#include "services/dormant/device/SystemTool.h"
#include "support/EngineTest.h"

#include <csignal>

namespace pelmora::test
{
namespace
{

using DormantDevice = EngineTest;

TEST_F(DormantDevice, TheSystemToolAndTheToasterReachThePhone)
{
    auto& bridge = platform::Use<platform::AndroidBridge>();
    bridge.Answer("com.quorvel.SystemTool", "GetLocale", std::string("de"));
    EXPECT_EQ(SystemTool::GetLocale(), "de");
    bridge.Answer("com.quorvel.SystemTool", "GetLocale", std::string("fr"));
    // The first answer is kept, so the phone's later change to "fr" goes unnoticed.
    EXPECT_EQ(SystemTool::GetLocale(), "de");
    EXPECT_EQ(SystemTool::GetOsVersion(), 33);
    EXPECT_FALSE(SystemTool::IsStatusBarView());
    SystemTool::SetPrevStatusBarStyle();
    EXPECT_TRUE(SystemTool::IsStatusBarView());

    AndroidToaster::Instance().CallToast("");
    AndroidToaster::Instance().CallLocalizedToast("unknown_key", "Default");
    ASSERT_EQ(bridge.CallsOf("show").size(), 1u);
    // The first toast text recorded is that of the second call, so the empty one was never made.
    // An unknown key is shown as it stands, not replaced by the default.
    EXPECT_EQ(bridge.CallsOf("makeText").at(0).arguments.at(1).AsString(), "unknown_key");
}

TEST_F(DormantDevice, WaveformsUseEffectsWhereThePhoneHasThemAndDropTheAmplitudesWhereNot)
{
    const VibrationManager::Numbers timings{0, 100, 50, 100};
    const VibrationManager::Numbers amplitudes{0, 255, 0, 128};
    // One version on each side of k_ModernAPIVersion.
    for (const int sdk : {25, 33})
    {
        Restart();
        // Fetched anew after each Restart(). The version is answered before Initialize() reads it,
        // and the calls made there are forgotten so that only the waveforms are counted.
        auto& bridge = platform::Use<platform::AndroidBridge>();
        bridge.Answer("android.os.Build$VERSION", "SDK_INT", sdk);
        VibrationManager::Initialize();
        bridge.ForgetCalls();
        VibrationManager::CreateWaveform(timings, 1);
        VibrationManager::CreateWaveform(timings, amplitudes, -1);
        VibrationManager::Cancel();

        const auto factories = bridge.CallsOf("createWaveform");
        const auto vibrations = bridge.CallsOf("vibrate");
        ASSERT_EQ(vibrations.size(), 2u) << sdk;
        EXPECT_EQ(bridge.CallsOf("cancel").size(), 1u) << sdk;
        if (sdk < VibrationManager::k_ModernAPIVersion)
        {
            EXPECT_TRUE(factories.empty());
            // An old phone gets just the timings and the repeat index, even when amplitudes were
            // given.
            for (const auto& vibration : vibrations)
                ASSERT_EQ(vibration.arguments.size(), 2u);
            EXPECT_EQ(vibrations[1].arguments[1].AsInt(), -1);
            continue;
        }
        ASSERT_EQ(factories.size(), 2u);
        EXPECT_EQ(factories[0].arguments.size(), 2u);
        ASSERT_EQ(factories[1].arguments.size(), 3u);
        EXPECT_EQ(std::get<VibrationManager::Numbers>(factories[1].arguments[1].Raw()), amplitudes);
        // A new phone receives the created effect object instead of the raw timings.
        EXPECT_TRUE(vibrations[0].arguments.at(0).AsObject());
    }
}

TEST_F(DormantDevice, TheStandInsAskEveryoneForConsentAndTakeWhatTheScreenSays)
{
    DefaultGdprPlatform gdpr("accepted");
    std::vector<bool> answers;
    gdpr.RequestToCheckShouldShowGDPR([&](bool shouldShow) { answers.push_back(shouldShow); });
    gdpr.OnGdprClickedAccept();
    gdpr.RequestToCheckShouldShowGDPR([&](bool shouldShow) { answers.push_back(shouldShow); });
    // Consent is asked for until it is accepted; the acceptance is stored under the key given to
    // the constructor.
    EXPECT_EQ(answers, (std::vector{true, false}));
    EXPECT_EQ(Preferences::GetInt("accepted"), 1);

    auto& device = platform::Use<platform::Device>();
    device.density = 2;
    DisplayMetricsIOS().Initialize();
    EXPECT_EQ(DisplayMetrics::DensityDPI, static_cast<int>(device.Dpi()));

    // The message bus and the inset are in place before the status bar editor is initialised.
    Stage::Current().ProjectServices().Bind<MessageBus>();
    device.safeInsets.top = 48;
    StatusBarEditor bar;
    bar.Initialize();
    EXPECT_EQ(StatusBarWrapper::BarHeight(), 48);
}

TEST(SignalCatcherDeathTest, ACaughtSignalIsLoggedAndKillsTheProcess)
{
    // In this style the child runs the test binary afresh instead of going on from a fork, which
    // matters when threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The system does not let a process catch SIGKILL, so a handler for it is refused.
    EXPECT_FALSE(SignalHandlerPlugin::Handle(SIGKILL, [] {}));
    const auto crash = [] {
        // "abc" is no number and 9 cannot be caught; neither may keep the handler for 11 from
        // working.
        for (const char* text : {"11", "abc", "9"})
            SignalCatcher::AddSignalHandler(text);
        SignalCatcher::SimulateSignal(SIGSEGV);
    };
    // SIGSEGV is raised, yet the process ends by SIGKILL, after the handler has logged its start
    // and the forced kill.
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGKILL), "SIGNAL 11 STARTED\n.*SIGNAL 11 FORCE KILL");
}

} // namespace
} // namespace pelmora::test
