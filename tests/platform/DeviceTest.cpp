/*
 * Checks how the desktop device chooses its language and region, and how the Android bridge
 * answers from the device's state and logs calls to a file in the data directory.
 */
#include "platform/device/Device.h"

#include "platform/device/AndroidBridge.h"
#include "support/EngineTest.h"

namespace pelmora::test
{
namespace
{

using namespace platform;
using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheLanguageComesFromTheFlagOrElseTheLocale)
{
    struct Case
    {
        const char *flag, *locale, *language, *region;
    };
    // The encoding after the dot is dropped, the first entry of a colon-separated list wins, and C
    // falls back to en. A flag beats the locale, and its region is put in upper case.
    for (const Case& c : {Case{"", "zh_TW.UTF-8", "zh", "TW"}, Case{"", "fr:en", "fr", ""},
                          Case{"", "C.UTF-8", "en", ""}, Case{"pt-br", "de_DE", "pt", "BR"}})
    {
        setenv("LANGUAGE", c.locale, 1);
        Options() = {.language = c.flag, .dark = true};
        const auto device = Device::CreateDesktop();
        EXPECT_EQ(device->language, c.language);
        EXPECT_EQ(device->region, c.region);
    }
}

TEST_F(DeviceTest, TheBridgeAnswersForTheDeviceAndRecordsItsCalls)
{
    Use<Device>().nightMode = true;
    const AndroidObject activity = AndroidObject::CurrentActivity();
    const AndroidObject configuration = activity.Call("getResources").AsObject().Call("getConfiguration").AsObject();
    // Android's value for night mode is 32, which is what remains once the mask removes the other
    // bits.
    EXPECT_EQ(configuration.Get("uiMode").AsInt() & configuration.Get("UI_MODE_NIGHT_MASK").AsInt(), 32);

    activity.Call("getSystemService", {"vibrator"}).AsObject().Call("vibrate", {40, true, 0.5f, "text"});
    EXPECT_THAT(
        ReadText(DataDir() / "Outbox/device.jsonl"),
        testing::HasSubstr(R"("class":"android.os.Vibrator","method":"vibrate","arguments":[40,true,0.5,"text"])"));
    EXPECT_THROW(activity.Call("getSystemService", {"camera"}).AsObject().Call("open"), std::runtime_error);
}

} // namespace
} // namespace pelmora::test
