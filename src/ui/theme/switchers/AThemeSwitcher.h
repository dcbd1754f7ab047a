#pragma once

#include "engine/scene/Node.h"
#include "ui/theme/Themed.h"

namespace pelmora
{

/// Applies a look when it is added and again whenever the theme changes, shown or not.
/// A switcher works on what its node carries, so add it after the graphic.
class AThemeSwitcher : public Component
{
public:
    /// The theme that the switchers apply; it follows the theme in force with each change.
    static inline DeviceThemeWrapper::ThemeMode ThemeColor = DeviceThemeWrapper::ThemeMode::Auto;

    /// Makes every switcher follow the theme from now on.
    static void Initialize();
    static void OnChangeTheme();
    static void UpdateDeviceTheme() { ThemeColor = DeviceThemeWrapper::CurrentThemeMode(); }

protected:
    void OnCreated() override;
    virtual void OnSwitched() = 0;

    /// The table's entry for `ThemeColor`; before the first theme that is the light one.
    template <class T>
    static const T& Entry(const Themed<T>& table)
    {
        return ThemeColor == DeviceThemeWrapper::ThemeMode::Dark ? table.dark : table.light;
    }
};

/// A switcher that also has two states, such as selected and not. It starts deactivated.
class ASwitcher : public AThemeSwitcher
{
public:
    bool State() const { return _isActive; }
    void SetState(bool active);
    void Switch() { SetState(!_isActive); }

private:
    bool _isActive = false;
};

} // namespace pelmora
