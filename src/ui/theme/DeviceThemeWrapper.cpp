/*
 * The player's choice is stored as a number in the local config, and applying it resolves `Auto`
 * to light or dark, sets the status bar and raises the change event. Switchers and themed values
 * then read the result. `Initialize` has to run first, as it supplies the device's theme that
 * `Auto` stands for.
 */
#include "ui/theme/DeviceThemeWrapper.h"

#include "app/MainManager.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Statics.h"
#include "engine/scene/MessageBus.h"
#include "foundation/AppMessages.h"
#include "services/device/StatusBarWrapper.h"
#include "ui/theme/ITheme.h"
#include "ui/theme/switchers/AThemeSwitcher.h"

namespace pelmora
{

namespace
{

using ThemeMode = DeviceThemeWrapper::ThemeMode;

struct State
{
    ThemeMode current = ThemeMode::Auto;
    ThemeMode device = ThemeMode::Light;
    bool initialized = false;
} state;

const StaticReset reset([] {
    state = {};
    DeviceThemeWrapper::OnChangedThemeMode.Clear();
    DeviceThemeWrapper::OnInitialized.Clear();
});

Routine ListenFromNextFrame(MessageBus* signalBus)
{
    // The bus has to outlive this frame, as only its pointer is kept.
    co_await NextFrame();
    signalBus->On<ApplicationUnpause>().Subscribe(nullptr, &DeviceThemeWrapper::OnAppUnpause);
}

} // namespace

Event<> DeviceThemeWrapper::OnChangedThemeMode;
Event<> DeviceThemeWrapper::OnInitialized;

void DeviceThemeWrapper::Initialize(const ITheme& theme, MessageBus& signalBus)
{
    // Comes before `ChangeTheme`, which needs it to resolve `Auto`.
    state.device = theme.DeviceTheme();
    ChangeTheme(SelectedThemeMode());
    AThemeSwitcher::Initialize();
    // Set before the event, so that a handler testing `IsInitialized` gets true.
    state.initialized = true;
    OnInitialized.Raise();
    OnInitialized.Clear();
    MainManager::RoutineHost().StartRoutine(ListenFromNextFrame(&signalBus));
}

bool DeviceThemeWrapper::IsInitialized()
{
    return state.initialized;
}

ThemeMode DeviceThemeWrapper::CurrentThemeMode()
{
    return state.current;
}

ThemeMode DeviceThemeWrapper::SelectedThemeMode()
{
    return static_cast<ThemeMode>(RemoteConfigManager::GetLocalInt(RemoteKey::theme_mode));
}

void DeviceThemeWrapper::SetSelectedThemeMode(ThemeMode mode)
{
    RemoteConfigManager::SetLocalInt(RemoteKey::theme_mode, static_cast<int>(mode));
}

std::string DeviceThemeWrapper::SelectedThemeName()
{
    switch (SelectedThemeMode())
    {
    case ThemeMode::Auto:
        return "auto";
    case ThemeMode::Dark:
        return "dark";
    // Also takes any stored number that matches no mode, as the cast does not check it.
    default:
        return "light";
    }
}

void DeviceThemeWrapper::ChangeTheme(ThemeMode mode)
{
    SetSelectedThemeMode(mode);
    PreviewTheme(SelectedThemeMode());
}

void DeviceThemeWrapper::PreviewTheme(ThemeMode mode)
{
    // `Auto` on a dark device gives `Dark`; whatever does not resolve to `Dark` counts as `Light`,
    // so `current` is never `Auto` afterwards.
    const bool dark = (mode == ThemeMode::Auto ? state.device : mode) == ThemeMode::Dark;
    state.current = dark ? ThemeMode::Dark : ThemeMode::Light;
    // The status bar takes the opposite shade, to stand out from the theme.
    StatusBarWrapper::SetTheme(dark ? StatusBarTheme::Light : StatusBarTheme::Black);
    OnChangedThemeMode.Raise();
}

void DeviceThemeWrapper::OnAppUnpause()
{
    // Returning to the game ends a preview, since the stored choice is applied again.
    PreviewTheme(SelectedThemeMode());
}

void DeviceThemeWrapper::OnAppFocus(const ApplicationFocus& message)
{
    if (message.hasFocus)
        OnAppUnpause();
}

} // namespace pelmora
