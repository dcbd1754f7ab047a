/*
 * Builds a gear button and a hidden card with a sound and a vibration switch. Open fills the
 * switches from stored settings each time, so changes made elsewhere show up. A change by the
 * player recolours the row's icon and goes straight to the audio or vibration manager.
 */
#include "windows/dormant/SettingsPanel.h"

#include "content/remote/RemoteConfigManager.h"
#include "services/device/VibrationManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Kit.h"
#include "ui/theme/switchers/ColorSwitcher.h"

namespace pelmora
{

using namespace kit;

namespace
{

// Depends on the structure that SwitchRow builds: the row needs a node called "Tile" whose first
// child is the icon. Both results are used unchecked, so a change to that structure breaks this
// lookup.
ASwitcher& AddIconSwitcher(Toggle& row)
{
    return row.GetNode().Find("Tile")->Children().front()->Add<ColorSwitcher>(Tone::Accent, Tone::Muted);
}

} // namespace

void SettingsPanel::OnCreated()
{
    constexpr Vec2 PanelSize{760, 480};
    Round(GetNode(), "ShowSettings", "settings").OnTap(this, &SettingsPanel::Open);

    // The card starts inactive, and Open and Close only switch it on and off; its rows and
    // subscriptions are created once.
    _panelWrapper = RowGroup(GetNode(), "Panel").Place(Anchor::Center, PanelSize).SetActive(false);
    _soundToggle = SwitchRow(*_panelWrapper, "Sounds", {"volume_up", Tone::Accent, "settings_sounds"});
    _soundIconSwitcher = AddIconSwitcher(*_soundToggle);
    _soundToggle->OnValueChanged.Subscribe(this, &SettingsPanel::OnSoundChanged);
    _vibrationToggle = SwitchRow(*_panelWrapper, "Vibration", {"vibration", Tone::Accent, "settings_vibration"});
    _vibrationIconSwitcher = AddIconSwitcher(*_vibrationToggle);
    _vibrationToggle->OnValueChanged.Subscribe(this, &SettingsPanel::OnVibrationChanged);
    Round(*_panelWrapper, "Close", "close", {.bare = true}).OnTap(this, &SettingsPanel::Close);
}

void SettingsPanel::Open()
{
    _panelWrapper->SetActive(true);
    _soundToggle->SetOn(RemoteConfigManager::GetLocalBool(RemoteKey::sounds));
    _vibrationToggle->SetOn(RemoteConfigManager::GetLocalBool(RemoteKey::vibration));
    // The icons are set directly from the toggles, so they are right even if SetOn does not raise
    // OnValueChanged, for instance when the value has not changed.
    _soundIconSwitcher->SetState(_soundToggle->IsOn());
    _vibrationIconSwitcher->SetState(_vibrationToggle->IsOn());
}

void SettingsPanel::Close()
{
    _panelWrapper->SetActive(false);
}

void SettingsPanel::OnSoundChanged(bool on)
{
    _soundIconSwitcher->SetState(on);
    // Nothing is stored here. Open reads RemoteKey::sounds, so the manager has to keep that value
    // in step for the switch to show the same state next time.
    AudioManager::SetSoundsEnabled(on);
}

void SettingsPanel::OnVibrationChanged(bool on)
{
    _vibrationIconSwitcher->SetState(on);
    VibrationManager::SetEnabledSettings(on);
}

} // namespace pelmora
