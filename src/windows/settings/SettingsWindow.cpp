/*
 * Keeps the settings tab in step with the stored values while it is active. Activation copies the
 * local settings into the toggles, fills in the names of the current track and theme, and
 * subscribes to changes of both; deactivation ends those subscriptions. OnCreated must have run
 * before, because it sets the toggles and labels used here.
 */
#include "windows/settings/SettingsWindow.h"

#include "content/network/NetworkConnection.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/canvas/input/ScrollView.h"
#include "engine/canvas/input/Toggle.h"
#include "engine/core/Statics.h"
#include "engine/core/Text.h"
#include "engine/scene/Node.h"
#include "menu/Menu.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsController.h"
#include "services/device/VibrationManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/NotConnectionWindow.h"
#include "ui/localization/LocalizationText.h"
#include "ui/theme/DeviceThemeWrapper.h"
#include "ui/windows/WindowsManager.h"
#include "windows/dormant/MoreGamesWebViewWindow.h"
#include "windows/settings/SoundtrackWindow.h"

namespace pelmora
{

Event<> SettingsWindow::OnChangedHideCompletedLevels;

namespace
{

// The event is static, so its subscribers aren't tied to the life of one page. This registers the
// callback that empties it.
const StaticReset reset([] { SettingsWindow::OnChangedHideCompletedLevels.Clear(); });

} // namespace

void SettingsWindow::OnActivate(bool silent)
{
    MenuWindowTab::OnActivate(silent);
    Menu::Screen = TabScreen::settings;

    // Read again at each activation, so a value that changed while another tab was open is shown
    // correctly.
    _musicToggle->SetOn(RemoteConfigManager::GetLocalBool(RemoteKey::music));
    _soundsToggle->SetOn(RemoteConfigManager::GetLocalBool(RemoteKey::sounds));
    _hideCompletedImagesToggle->SetOn(RemoteConfigManager::GetLocalBool(RemoteKey::hide_completed));
    // Where the device has no vibration the whole switch is hidden, though its state is still set.
    _toggleVibration->GetNode().SetActive(VibrationManager::IsSupport());
    _toggleVibration->SetOn(RemoteConfigManager::GetLocalBool(RemoteKey::vibration));
    ShowCurrentTrack();
    ShowCurrentTheme();

    _analytics->TabOpened(TabScreen::settings);
    AudioManager::OnChangedTrack.Subscribe(this, &SettingsWindow::ShowCurrentTrack);
    DeviceThemeWrapper::OnChangedThemeMode.Subscribe(this, &SettingsWindow::ShowCurrentTheme);
}

void SettingsWindow::OnDeactivate()
{
    MenuWindowTab::OnDeactivate();
    // The exchange reads and clears the flag in one step, so replaying the tutorial skips the
    // interstitial for one deactivation and the next one may show it again.
    if (!std::exchange(_skipInterstitialOnBack, false))
        _adsManager->ShowInterIfAvailable(InterstitialPlacement::settings_back);
    // Changes missed from here on do no harm, since OnActivate refreshes both labels before it
    // subscribes again.
    AudioManager::OnChangedTrack.Unsubscribe(this);
    DeviceThemeWrapper::OnChangedThemeMode.Unsubscribe(this);
}

void SettingsWindow::MoveToTop()
{
    // Stopped first, or a scroll still in motion could carry the list away from the top again.
    _scrollRect->StopMovement();
    _scrollRect->SetNormalizedPosition({_scrollRect->NormalizedPosition().x, 1});
}

void SettingsWindow::ShowCurrentTrack()
{
    LocalizationText::Set(*_soundtrackCurrentName, SoundtrackWindow::TrackKey(AudioManager::CurrentTrackId()));
}

void SettingsWindow::ShowCurrentTheme()
{
    LocalizationText::Set(*_colorModeCurrentName,
                          Text::Fill(CurrentThemeTemplateKey, {DeviceThemeWrapper::SelectedThemeName()}));
}

void SettingsWindow::OnChangedHideCompleted(bool hide)
{
    // Stored before the event is raised, so a subscriber that reads the setting gets the new
    // value.
    RemoteConfigManager::SetLocalBool(RemoteKey::hide_completed, hide);
    OnChangedHideCompletedLevels.Raise();
}

void SettingsWindow::ReplayTutorial()
{
    // Set before the tutorial is shown, because leaving this tab for it reads the flag.
    _skipInterstitialOnBack = true;
    _menu->ShowTutorial(true);
}

void SettingsWindow::OpenMoreGames()
{
    // Checked at each call. Offline, this same method is handed to the dialog as its callback, so
    // another try checks the connection again.
    if (NetworkConnection::IsConnected())
        _windowsManager->OpenWindow<MoreGamesWebViewWindow>()->Initialize("settings", {});
    else
        _windowsManager->OpenWindow<NotConnectionWindow>()->Initialize(Guard(this, &SettingsWindow::OpenMoreGames));
}

} // namespace pelmora
