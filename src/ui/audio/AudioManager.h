#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "ui/audio/AudioPack.h"
#include "ui/audio/SoundClip.h"

namespace pelmora
{

/// Plays the looping music and the sound effects, and keeps their two switches and the chosen track. The static
/// operations work on the first instance, which lives on a node kept across scenes; without one they are silent.
class AudioManager : public Component
{
public:
    static constexpr int TrackCount = 4;

    explicit AudioManager(AudioPack pack = AudioPack::Load());

    /// Raised when the player keeps a track.
    static Event<> OnChangedTrack;

    /// Reads the two stored switches.
    static void Initialize();

    /// Cuts off the effect that is playing. The sequence lasts as long as the clip, and no time with sounds off.
    static Sequence Play(SoundClip clip, float volume = 1, float pitch = 1);
    /// Fades out the effect that is playing.
    static Tween HideSoundSource();

    /// Plays the chosen track, if music is on.
    static void PlayMusic();
    static void StartPlayBackgroundMusic();
    static void StopAllBackgroundMusic();
    /// Switches to a track without keeping it.
    static void PlayTrack(int trackId);
    static void ChangeTrack(int trackId);
    static int CurrentTrackId();

    static bool MusicEnabled();
    static bool SoundsEnabled();
    // These store the switch too.
    static void SetMusicEnabled(bool active);
    static void SetSoundsEnabled(bool value);

    const AudioSource& MusicSource() const { return _sourceBackgroundMusic; }
    const AudioSource& SoundSource() const { return _sourceOneSound; }

protected:
    void OnCreated() override;

private:
    void UpdateMusic();
    void PlayBackgroundMusic();
    void StopBackgroundMusic();
    void MuteSounds(bool muted);
    void OnApplicationPause(bool paused);
    Tween FadeVolume(AudioSource& source, float to, float seconds);

    AudioPack _audioPack;
    AudioSource _sourceSounds;
    AudioSource _sourceOneSound;
    AudioSource _sourceBackgroundMusic;
    bool _musicEnabled = false;
    bool _musicPlaying = false;
    bool _isInitialized = false;
    Tween _hideAndStopTween;
    Tween _fadingMusicTween;
};

} // namespace pelmora
