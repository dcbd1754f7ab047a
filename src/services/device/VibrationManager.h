#pragma once

#include "content/remote/RemoteConfigManager.h"

namespace pelmora
{

// UNBUILT
class VibrationManager
{
public:
    static bool EnabledSettings() { return _enabled; }
    /// For this run only.
    static void SetEnabled(bool enabled) { _enabled = enabled; }
    /// Stores it as the player's choice, too.
    static void SetEnabledSettings(bool enabled)
    {
        SetEnabled(enabled);
        RemoteConfigManager::SetLocalBool(RemoteKey::vibration, enabled);
    }

private:
    static inline bool _enabled = false;
};

} // namespace pelmora
