#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace pelmora
{

class ASwitcher;
class Toggle;

/// A gear that opens a small card with the sound and vibration switches.
class SettingsPanel : public Component
{
public:
    void Dispose() { Close(); }

protected:
    void OnCreated() override;

private:
    void Open();
    void Close();
    void OnSoundChanged(bool on);
    void OnVibrationChanged(bool on);

    Ref<Node> _panelWrapper;
    Ref<Toggle> _soundToggle;
    Ref<ASwitcher> _soundIconSwitcher;
    Ref<Toggle> _vibrationToggle;
    Ref<ASwitcher> _vibrationIconSwitcher;
};

} // namespace pelmora
