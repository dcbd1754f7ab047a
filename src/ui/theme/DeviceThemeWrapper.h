#pragma once

#include "engine/core/Event.h"

#include <string>

namespace pelmora
{

class ITheme;
class MessageBus;
struct ApplicationFocus;

/// The theme in force and the player's choice of it. `Auto` follows the device's night mode as it was at launch.
class DeviceThemeWrapper
{
public:
    enum class ThemeMode
    {
        Auto,
        Light,
        Dark
    };

    /// Raised after every application of a theme.
    static Event<> OnChangedThemeMode;
    /// Raised once; test `IsInitialized` before subscribing.
    static Event<> OnInitialized;

    static void Initialize(const ITheme& theme, MessageBus& signalBus);
    static bool IsInitialized();

    /// `Light` or `Dark` once a theme has been applied.
    static ThemeMode CurrentThemeMode();
    static bool IsDarkTheme() { return CurrentThemeMode() == ThemeMode::Dark; }

    /// The stored choice.
    static ThemeMode SelectedThemeMode();
    static void SetSelectedThemeMode(ThemeMode mode);
    /// "auto", "light" or "dark".
    static std::string SelectedThemeName();

    /// Stores the choice and applies it.
    static void ChangeTheme(ThemeMode mode);
    /// Applies a theme without storing it.
    static void PreviewTheme(ThemeMode mode);

    static void OnAppUnpause();
    static void OnAppFocus(const ApplicationFocus& message);
};

} // namespace pelmora
