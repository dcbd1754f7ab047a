/*
 * Reads the night mode from Android's configuration and starts the theme with it.
 */
#include "ui/theme/ThemeAndroid.h"

#include "engine/scene/MessageBus.h"
#include "services/device/AndroidNativeHelper.h"

namespace pelmora
{

namespace
{
/// The first SDK level with a night mode.
constexpr int VERSION_CODE_Q = 29;
constexpr int UI_MODE_NIGHT_YES = 32;
} // namespace

void ThemeAndroid::Initialize()
{
    // Set first, because the call below asks this object for `DeviceTheme`.
    _deviceTheme = IsDarkMode() ? DeviceThemeWrapper::ThemeMode::Dark : DeviceThemeWrapper::ThemeMode::Light;
    DeviceThemeWrapper::Initialize(*this, *_signalBus);
}

bool ThemeAndroid::IsDarkMode()
{
    if (AndroidNativeHelper::AndroidSDKInt() < VERSION_CODE_Q)
        return false;
    const platform::AndroidObject configuration = AndroidNativeHelper::Configuration();
    // The mask drops the other bits of `uiMode`: 33 & 48 is 32, so night mode is on.
    return (configuration.Get("uiMode").AsInt() & configuration.Get("UI_MODE_NIGHT_MASK").AsInt()) == UI_MODE_NIGHT_YES;
}

} // namespace pelmora
