#include "platform/device/AndroidBridge.h"
#include "services/dormant/device/AndroidToaster.h"
#include "services/dormant/device/SignalCatcher.h"
#include "services/dormant/device/SignalHandlerPlugin.h"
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
    EXPECT_EQ(SystemTool::GetLocale(), "de");
    EXPECT_EQ(SystemTool::GetOsVersion(), 33);
    EXPECT_FALSE(SystemTool::IsStatusBarView());
    SystemTool::SetPrevStatusBarStyle();
    EXPECT_TRUE(SystemTool::IsStatusBarView());

    AndroidToaster::Instance().CallToast("");
    AndroidToaster::Instance().CallLocalizedToast("unknown_key", "Default");
    ASSERT_EQ(bridge.CallsOf("show").size(), 1u);
    EXPECT_EQ(bridge.CallsOf("makeText").at(0).arguments.at(1).AsString(), "unknown_key");
}

TEST(SignalCatcherDeathTest, ACaughtSignalIsLoggedAndKillsTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_FALSE(SignalHandlerPlugin::Handle(SIGKILL, [] {}));
    const auto crash = [] {
        for (const char* text : {"11", "abc", "9"})
            SignalCatcher::AddSignalHandler(text);
        SignalCatcher::SimulateSignal(SIGSEGV);
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGKILL), "SIGNAL 11 STARTED\n.*SIGNAL 11 FORCE KILL");
}

} // namespace
} // namespace pelmora::test
