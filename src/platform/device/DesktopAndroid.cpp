/*
 * Fills a bridge with the answers of a desktop that poses as an Android phone. Some members lead
 * to another object, so that a chain such as currentActivity, getResources, getConfiguration can
 * be followed by name. Others give constants, and the rest read the Device. CreateDesktop
 * registers them all and adds runOnUiThread, which hands its callback to the main thread. The
 * bridge compares names exactly, so the strings here have to match those that callers use.
 */
#include "engine/core/Threads.h"
#include "platform/Platform.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/Device.h"

namespace pelmora::platform
{
namespace
{

constexpr int SdkLevel = 33;
// The mask covers the bits of both values below, so a caller that masks uiMode gets back the one
// that was set: 32 & 48 is 32, and 16 & 48 is 16.
constexpr int NightMask = 48;
constexpr int NightNo = 16;
constexpr int NightYes = 32;

constexpr const char* Activity = "android.app.Activity";
constexpr const char* Resources = "android.content.res.Resources";
constexpr const char* Configuration = "android.content.res.Configuration";
constexpr const char* Metrics = "android.util.DisplayMetrics";
constexpr const char* Context = "android.content.Context";
constexpr const char* PackageManager = "android.content.pm.PackageManager";
constexpr const char* PackageInfo = "android.content.pm.PackageInfo";
constexpr const char* WindowManager = "android.view.WindowManager";
constexpr const char* Locale = "java.util.Locale";
constexpr const char* Vibrator = "android.os.Vibrator";
constexpr const char* VibrationEffect = "android.os.VibrationEffect";
constexpr const char* Toast = "android.widget.Toast";
constexpr const char* PushPlugin = "io.quorvel.push.PushManager";
constexpr const char* SystemTool = "com.quorvel.SystemTool";

/// The members that lead from one object to another.
void AnswerWithObjects(AndroidBridge& bridge)
{
    constexpr const char* links[][3] = {
        {"com.example.pelmora.Player", "currentActivity", Activity},
        {Activity, "getApplicationContext", Context},
        {Activity, "getPackageManager", PackageManager},
        {Activity, "getResources", Resources},
        {Activity, "getWindow", "android.view.Window"},
        {Activity, "getWindowManager", WindowManager},
        {Context, "getResources", Resources},
        {Resources, "getConfiguration", Configuration},
        {Resources, "getDisplayMetrics", Metrics},
        {WindowManager, "getDefaultDisplay", "android.view.Display"},
        {PackageManager, "getPackageInfo", PackageInfo},
        {Locale, "getDefault", Locale},
        {VibrationEffect, "createOneShot", VibrationEffect},
        {VibrationEffect, "createWaveform", VibrationEffect},
        {Toast, "makeText", Toast},
    };
    // A result is known to the bridge only by its class name, so a chain goes on only where that
    // name is itself an owner in some answer.
    for (const auto& [owner, member, result] : links)
        bridge.Answer(owner, member, AndroidObject(result));

    bridge.AnswerWith(Activity, "getSystemService", [](const AndroidArguments& arguments) {
        // Any other service gives an empty object, which tests as false and throws once it is
        // used. Without an argument, at(0) throws std::out_of_range.
        return arguments.at(0).AsString() == "vibrator" ? AndroidObject(Vibrator) : AndroidObject();
    });
}

void AnswerWithConstants(AndroidBridge& bridge)
{
    bridge.Answer("android.os.Build$VERSION", "SDK_INT", SdkLevel);
    bridge.Answer(SystemTool, "GetAndroidVersion", SdkLevel);
    bridge.Answer(Configuration, "UI_MODE_NIGHT_MASK", NightMask);
    bridge.Answer(Vibrator, "hasVibrator", true);
    bridge.Answer(Vibrator, "hasAmplitudeControl", true);
    bridge.Answer(VibrationEffect, "DEFAULT_AMPLITUDE", -1);
    bridge.Answer(Toast, "LENGTH_SHORT", 0);
    bridge.Answer(PushPlugin, "IsNeedRequestPermission", false);
    bridge.Answer(PushPlugin, "IsNotificationEnabled", true);
}

void AnswerFromDevice(AndroidBridge& bridge)
{
    // The device is looked up at each call and not here, so a change to it, or another one
    // provided later, shows in the next answer. std::invoke lets `read` be a field, a method or a
    // lambda.
    const auto answer = [&bridge](const char* owner, const char* member, auto read) {
        bridge.AnswerWith(owner, member, [read](const AndroidArguments&) { return std::invoke(read, Use<Device>()); });
    };
    // The cast drops the fraction: an inset of 47.6 is given as 47.
    const auto topInset = [](const Device& device) { return static_cast<int>(device.safeInsets.top); };

    answer(Locale, "getLanguage", &Device::language);
    answer(Locale, "getCountry", &Device::region);
    answer(SystemTool, "GetLocale", &Device::language);
    answer(SystemTool, "GetInstanceId", &Device::UniqueId);
    answer(Activity, "getPackageName", &Device::appIdentifier);
    answer(PackageInfo, "versionCode", &Device::appBuildNumber);
    answer(Configuration, "uiMode", [](const Device& device) { return device.nightMode ? NightYes : NightNo; });

    answer(Metrics, "density", &Device::density);
    answer(Metrics, "scaledDensity", &Device::density);
    answer(Metrics, "xdpi", &Device::Dpi);
    answer(Metrics, "ydpi", &Device::Dpi);
    // AsInt gives 0 for a stored floating-point number, so the metrics meant to be read as whole
    // numbers are cast. The ones above stay as they are, for AsFloat.
    answer(Metrics, "densityDpi", [](const Device& device) { return static_cast<int>(device.Dpi()); });
    answer(Metrics, "widthPixels", [](const Device& device) { return static_cast<int>(device.ScreenSize().x); });
    answer(Metrics, "heightPixels", [](const Device& device) { return static_cast<int>(device.ScreenSize().y); });
    answer("com.screen_tools.ScreenTools", "getScreenDensity", &Device::density);

    answer(Activity, "getTopSafeAreaHeight", topInset);
    answer("com.quorvel.plimsy.StatusBar", "GetHeight", topInset);
    answer("com.my.SystemTool", "HeightStatusBar", topInset);
}

} // namespace

std::shared_ptr<AndroidBridge> AndroidBridge::CreateDesktop()
{
    auto bridge = std::make_shared<AndroidBridge>();
    AnswerWithObjects(*bridge);
    AnswerWithConstants(*bridge);
    AnswerFromDevice(*bridge);
    bridge->AnswerWith(Activity, "runOnUiThread", [](const AndroidArguments& arguments) {
        // Only posted, so the caller has its empty result without waiting for the callback.
        // std::get throws std::bad_variant_access if the argument is not a Callback.
        MainThread::Post(std::get<Callback>(arguments.at(0).Raw()));
        return AndroidValue();
    });
    return bridge;
}

} // namespace pelmora::platform
