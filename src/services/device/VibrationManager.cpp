/*
 * Drives the phone's vibrator through one of two Android interfaces, chosen once in `Initialize`.
 * Presets go through `Vibrate` to `CreateOneShot`, and every one-shot or waveform ends in `Play`,
 * which uses an effect object if `state.effects` is set and plain arguments if not. The player's
 * setting is checked only in `VibrateIfSupportAndEnabled`; the other calls vibrate regardless of
 * it.
 */
#include "services/device/VibrationManager.h"

#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "services/device/AndroidNativeHelper.h"

#include <array>

namespace pelmora
{

using platform::AndroidArguments;
using platform::AndroidObject;

namespace
{

// One preset: how long and how strongly to vibrate.
struct OneShot
{
    int milliseconds;
    int amplitude;
};

/// In the order of `VibrationType`.
constexpr std::array<OneShot, 7> OneShots{{{40, 40}, {400, 1}, {240, 1}, {180, 40}, {500, 40}, {40, 35}, {50, 1}}};

struct State
{
    AndroidObject vibrator;
    /// Only with the modern interface.
    AndroidObject effects;
    int defaultAmplitude = 0;
    bool hasVibrator = false;
    bool hasAmplitudeControl = false;
    // Off until `SetEnabled` or `SetEnabledSettings` is called; `Initialize` does not load the
    // stored choice.
    bool enabled = false;
} state;

const StaticReset reset([] { state = {}; });

/// Vibrates with an effect that `factory` makes or, on an old system, with the plain arguments.
void Play(const std::string& factory, const AndroidArguments& modern, const AndroidArguments& legacy)
{
    if (!state.vibrator)
        return;
    // Empty on an old system and also after a failed set-up, so both fall back to the plain call.
    if (!state.effects)
    {
        state.vibrator.Call("vibrate", legacy);
        return;
    }
    // `factory` names the static Java method that builds the effect, such as `createOneShot`.
    const AndroidObject effect = state.effects.Call(factory, modern).AsObject();
    try
    {
        if (effect)
            state.vibrator.Call("vibrate", {effect});
    }
    catch (const std::exception&)
    {
        // Some phones refuse an effect that they cannot play; the game loses nothing by it.
    }
}

} // namespace

void VibrationManager::Initialize()
{
    state.vibrator = AndroidNativeHelper::Activity().Call("getSystemService", {std::string("vibrator")}).AsObject();
    if (!state.vibrator)
        return;
    state.hasVibrator = state.vibrator.Call("hasVibrator").AsBool();
    // API level 25 stops here and keeps the plain interface; 26 goes on.
    if (AndroidNativeHelper::AndroidSDKInt() < k_ModernAPIVersion)
        return;
    try
    {
        const AndroidObject effects("android.os.VibrationEffect");
        state.defaultAmplitude = effects.Get("DEFAULT_AMPLITUDE").AsInt();
        state.hasAmplitudeControl = state.vibrator.Call("hasAmplitudeControl").AsBool();
        // Assigned last: if a step above throws, the effects stay empty and `Play` keeps to the
        // plain call.
        state.effects = effects;
    }
    catch (const std::exception& error)
    {
        Log::Error("[Vibration] effects are not available: {}", error.what());
    }
}

bool VibrationManager::HasVibrator()
{
    return state.hasVibrator;
}

bool VibrationManager::HasAmplitudeControl()
{
    return state.hasAmplitudeControl;
}

bool VibrationManager::EnabledSettings()
{
    return state.enabled;
}

void VibrationManager::SetEnabled(bool enabled)
{
    state.enabled = enabled;
}

void VibrationManager::SetEnabledSettings(bool enabled)
{
    SetEnabled(enabled);
    // The store is only written here; `EnabledSettings` answers from the state in memory.
    RemoteConfigManager::SetLocalBool(RemoteKey::vibration, enabled);
}

void VibrationManager::VibrateIfSupportAndEnabled(VibrationType type)
{
    if (state.enabled)
        Vibrate(type);
}

void VibrationManager::Vibrate(VibrationType type)
{
    // The type is an index into the table: `LIGHT_IMPACT` is 5 and gives 40 ms at amplitude 35. A
    // value beyond the table does nothing, so a new type needs its own entry, in the same place.
    if (const auto index = static_cast<size_t>(type); index < OneShots.size())
        CreateOneShot(OneShots[index].milliseconds, OneShots[index].amplitude);
}

void VibrationManager::CreateOneShot(std::int64_t milliseconds, int amplitude)
{
    // -1 is replaced by the default read from the system. The plain interface has no amplitude and
    // gets the duration alone.
    Play("createOneShot", {milliseconds, amplitude == DefaultAmplitude ? state.defaultAmplitude : amplitude},
         {milliseconds});
}

void VibrationManager::CreateWaveform(const Numbers& timings, int repeat)
{
    Play("createWaveform", {timings, repeat}, {timings, repeat});
}

void VibrationManager::CreateWaveform(const Numbers& timings, const Numbers& amplitudes, int repeat)
{
    // On the plain interface the amplitudes are dropped and only the rhythm remains.
    Play("createWaveform", {timings, amplitudes, repeat}, {timings, repeat});
}

void VibrationManager::Cancel()
{
    if (state.vibrator)
        state.vibrator.Call("cancel");
}

} // namespace pelmora
