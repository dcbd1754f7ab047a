/*
 * Connects the picker to the device theme, using panel ids as ThemeMode values. Selecting a panel
 * previews a theme, and Apply changes to it and reports it to analytics. The subscription to
 * unpausing lasts from the start of showing to the start of hiding.
 */
#include "windows/settings/ThemesWindow.h"

#include "engine/scene/MessageBus.h"
#include "foundation/AppMessages.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/theme/DeviceThemeWrapper.h"

namespace pelmora
{

using ThemeMode = DeviceThemeWrapper::ThemeMode;

void ThemesWindow::OnStartShow()
{
    PickerWindow::OnStartShow();
    // This moves the marks and clears the preview flag, but doesn't change the theme itself.
    _messageBus->On<ApplicationUnpause>().Subscribe(this, [this] { ShowStoredChoice(); });
}

void ThemesWindow::OnStartHide()
{
    _messageBus->On<ApplicationUnpause>().Unsubscribe(this);
    PickerWindow::OnStartHide();
}

int ThemesWindow::StoredChoice() const
{
    return static_cast<int>(DeviceThemeWrapper::SelectedThemeMode());
}

void ThemesWindow::Preview(int id)
{
    DeviceThemeWrapper::PreviewTheme(static_cast<ThemeMode>(id));
}

void ThemesWindow::Store(int id)
{
    const auto mode = static_cast<ThemeMode>(id);
    DeviceThemeWrapper::ChangeTheme(mode);
    _analytics->ChooseAppearence(mode);
}

void ThemesWindow::UndoPreview()
{
    // No earlier theme is remembered. This relies on a preview leaving the selected mode as it
    // was.
    DeviceThemeWrapper::ChangeTheme(DeviceThemeWrapper::SelectedThemeMode());
}

} // namespace pelmora
