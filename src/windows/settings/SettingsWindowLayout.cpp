/*
 * Builds the settings page once, as five captioned sections in one scrolling column, and connects
 * the rows to their actions. Switches pass their new value to a setter, and link rows open windows
 * or links. The refs kept here serve the later refresh: no stored setting is read while building,
 * so the rows show the real values only after OnActivate.
 */
#include "services/device/VibrationManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/SupportButton.h"
#include "ui/windows/WindowsManager.h"
#include "windows/settings/AboutUsWindow.h"
#include "windows/settings/SettingsRows.h"
#include "windows/settings/SettingsWindow.h"
#include "windows/settings/SoundtrackWindow.h"
#include "windows/settings/ThemesWindow.h"

namespace pelmora
{

using namespace kit;

void SettingsWindow::OnCreated()
{
    const Page page(GetNode(), "settings_title");
    // Kept because MoveToTop has to scroll it later. The sections go into its content node, not
    // into the scroll view itself.
    _scrollRect = ScrollColumn(page.body, "Settings", 20);

    Node& column = _scrollRect->Content();
    BuildSoundRows(SettingsRows::Section(column, "Sound", "settings_section_sound"));
    BuildLookRows(SettingsRows::Section(column, "Look", "settings_section_look"));
    BuildHelpRows(SettingsRows::Section(column, "Help", "settings_section_help"));
    SettingsRows::AddSocialPages(SettingsRows::Section(column, "Community", "settings_section_community"));
    BuildPrivacyRows(SettingsRows::Section(column, "Data", "settings_section_data"));
}

void SettingsWindow::BuildSoundRows(Node& group)
{
    _musicToggle = SwitchRow(group, "Music", {"music_note", Tone::Accent, "settings_music"});
    _musicToggle->OnValueChanged.Subscribe(this, &AudioManager::SetMusicEnabled);

    const LinkRow soundtrack = SettingsRow(group, "Soundtrack", {"queue_music", Tone::Orchid, "settings_soundtrack"});
    soundtrack.button.OnTap(this, [this] { _windowsManager->OpenWindow<SoundtrackWindow>(); });
    // The label at the row's end is kept so that ShowCurrentTrack can rewrite it whenever the
    // track changes, also while this page stays open.
    _soundtrackCurrentName = soundtrack.value;

    _soundsToggle = SwitchRow(group, "Sounds", {"volume_up", Tone::Sky, "settings_sounds"});
    _soundsToggle->OnValueChanged.Subscribe(this, &AudioManager::SetSoundsEnabled);

    // Built on every device, even where OnActivate then hides it, so the ref can be used there
    // without a check.
    _toggleVibration = SwitchRow(group, "Vibration", {"vibration", Tone::Heart, "settings_vibration"});
    _toggleVibration->OnValueChanged.Subscribe(this, &VibrationManager::SetEnabledSettings);
}

void SettingsWindow::BuildLookRows(Node& group)
{
    const LinkRow theme = SettingsRow(group, "Appearance", {"palette", Tone::Flame, "settings_appearance"});
    theme.button.OnTap(this, [this] { _windowsManager->OpenWindow<ThemesWindow>(); });
    // ShowCurrentTheme writes the theme's name here, at activation and after each change of the
    // theme mode.
    _colorModeCurrentName = theme.value;

    _hideCompletedImagesToggle =
        SwitchRow(group, "HideCompleted", {"visibility_off", Tone::Success, "settings_hide_completed"});
    // Goes through the page's own method, unlike the sound switches, because the change must also
    // be announced through OnChangedHideCompletedLevels.
    _hideCompletedImagesToggle->OnValueChanged.Subscribe(this, &SettingsWindow::OnChangedHideCompleted);
}

void SettingsWindow::BuildHelpRows(Node& group)
{
    SettingsRow(group, "About", {"info", Tone::Accent, "settings_about"}).button.OnTap(this, [this] {
        _windowsManager->OpenWindow<AboutUsWindow>();
    });
    // ReplayTutorial is used instead of a direct call to the menu, since it also holds back the
    // interstitial for leaving the tab.
    SettingsRow(group, "HowToPlay", {"school", Tone::Flame, "settings_how_to_play"})
        .button.OnTap(this, &SettingsWindow::ReplayTutorial);
    // The added component takes care of the tap, so the row gets no handler here.
    SettingsRow(group, "Support", {"mail", Tone::Sky, "settings_support"}).button.GetNode().Add<SupportButton>();

    // Not offered at present.
    TapButton& moreGames = SettingsRow(group, "MoreGames", {"apps", Tone::Orchid, "settings_more_games"}).button;
    // The handler is connected before the node is switched off, so activating the node is enough
    // to offer the row again.
    moreGames.OnTap(this, &SettingsWindow::OpenMoreGames).GetNode().SetActive(false);
}

void SettingsWindow::BuildPrivacyRows(Node& group)
{
    // The about screen adds the same two groups of rows, so a change to them belongs in
    // SettingsRows.
    SettingsRows::AddLegalPages(group);
    SettingsRows::AddEraseData(group);
}

} // namespace pelmora
