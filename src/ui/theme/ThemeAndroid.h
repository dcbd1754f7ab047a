#pragma once

#include "engine/scene/Container.h"
#include "ui/theme/ITheme.h"

namespace pelmora
{

/// Reads the phone's night mode once, and starts the theme with it. The status bar is initialised first.
class ThemeAndroid : public ITheme
{
public:
    void Initialize();
    DeviceThemeWrapper::ThemeMode DeviceTheme() const override { return _deviceTheme; }
    static bool IsDarkMode();

private:
    Inject<MessageBus> _signalBus;
    DeviceThemeWrapper::ThemeMode _deviceTheme = DeviceThemeWrapper::ThemeMode::Light;
};

} // namespace pelmora
