/*
 * Keeps a registry of switchers and has each apply its look on creation and at every theme change.
 */
#include "ui/theme/switchers/AThemeSwitcher.h"

#include "engine/core/Statics.h"
#include "ui/Registry.h"

namespace pelmora
{

namespace
{
Registry<AThemeSwitcher> switchers;
const StaticReset reset([] {
    switchers.Clear();
    AThemeSwitcher::ThemeColor = DeviceThemeWrapper::ThemeMode::Auto;
});
} // namespace

void AThemeSwitcher::Initialize()
{
    UpdateDeviceTheme();
    DeviceThemeWrapper::OnChangedThemeMode.Subscribe(nullptr, &AThemeSwitcher::OnChangeTheme);
    // Switchers created before this point missed the first theme, so they are refreshed here.
    OnChangeTheme();
}

void AThemeSwitcher::OnChangeTheme()
{
    // Has to come first, as `Entry` chooses by `ThemeColor`.
    UpdateDeviceTheme();
    switchers.ForEach(&AThemeSwitcher::OnSwitched);
}

void AThemeSwitcher::OnCreated()
{
    switchers.Add(*this);
    OnSwitched();
}

void ASwitcher::SetState(bool active)
{
    _isActive = active;
    OnSwitched();
}

} // namespace pelmora
