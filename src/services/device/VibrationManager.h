#pragma once

#include <cstdint>
#include <vector>

namespace pelmora
{

/// The phone's vibrator, and the player's setting for it. Without a vibrator every call does nothing.
class VibrationManager
{
public:
    enum class VibrationType
    {
        VIBRATE,
        SUCCESS,
        WARNING,
        FAILURE,
        HANDHELD,
        LIGHT_IMPACT,
        SELECTION
    };

    using Numbers = std::vector<std::int64_t>;

    static constexpr int k_ModernAPIVersion = 26;
    /// Stands for the amplitude that the device prefers.
    static constexpr int DefaultAmplitude = -1;

    static void Initialize();

    static bool IsSupport() { return true; }
    static bool HasVibrator();
    static bool HasAmplitudeControl();

    static bool EnabledSettings();
    /// For this run only.
    static void SetEnabled(bool enabled);
    /// Stores it as the player's choice, too.
    static void SetEnabledSettings(bool enabled);

    /// The one for game feedback: it honours the player's setting.
    static void VibrateIfSupportAndEnabled(VibrationType type);
    static void Vibrate(VibrationType type);
    static void Vibrate(std::int64_t milliseconds, int amplitude) { CreateOneShot(milliseconds, amplitude); }

    static void CreateOneShot(std::int64_t milliseconds, int amplitude);
    static void CreateWaveform(const Numbers& timings, int repeat);
    static void CreateWaveform(const Numbers& timings, const Numbers& amplitudes, int repeat);
    static void Cancel();
};

} // namespace pelmora
