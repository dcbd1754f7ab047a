/*
 * Static calls act on one shared instance, with a looping source for music and a single source for
 * effects that each new clip takes over. Whoever changes the track sets the clip first and then
 * calls UpdateMusic, which fades the music in or out by the music switch. Both fades share one
 * tween, so the latest request replaces the one before. The switches are stored through
 * RemoteConfigManager and the track id in Preferences. Initialize needs the instance that
 * OnCreated registers.
 */
#include "ui/audio/AudioManager.h"

#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Stage.h"
#include "engine/tween/Animate.h"

namespace pelmora
{

namespace
{

constexpr std::string_view TrackIdKey = "track_id";
constexpr int DefaultTrackId = 3;
constexpr float MusicVolume = 0.3f;
constexpr float MusicFadeInSeconds = 0.1f;
constexpr float MusicFadeOutSeconds = 0.2f;
constexpr float SoundFadeOutSeconds = 1;

Ref<AudioManager> instance;
const StaticReset reset([] {
    instance = nullptr;
    AudioManager::OnChangedTrack.Clear();
});

// Ids run from 0 to 3, so -1 or 4 gives track 3 and the index fits the four tracks that
// AudioPack::Load puts in.
int ValidTrack(int trackId)
{
    return trackId >= 0 && trackId < AudioManager::TrackCount ? trackId : DefaultTrackId;
}

} // namespace

Event<> AudioManager::OnChangedTrack;

AudioManager::AudioManager(AudioPack pack) : _audioPack(std::move(pack)) {}

void AudioManager::OnCreated()
{
    // A later instance does not replace the first.
    if (!instance)
        instance = this;
    // Starting from silence lets the first fade rise from 0 to 0.3.
    _sourceBackgroundMusic.SetVolume(0);
    _sourceBackgroundMusic.SetLooping(true);
    Stage::Current().OnPause.Subscribe(this, &AudioManager::OnApplicationPause);
}

void AudioManager::Initialize()
{
    if (!instance)
        return;
    // This sets the flags and starts no music; that waits for a call such as PlayMusic.
    instance->_musicEnabled = RemoteConfigManager::GetLocalBool(RemoteKey::music);
    instance->MuteSounds(!RemoteConfigManager::GetLocalBool(RemoteKey::sounds));
    instance->_isInitialized = true;
}

Sequence AudioManager::Play(SoundClip clip, float volume, float pitch)
{
    const Sequence sequence(nullptr);
    if (!SoundsEnabled())
        return sequence;

    // A fade left over from HideSoundSource would go on lowering the new clip's volume and then
    // stop it.
    instance->_hideAndStopTween.Kill();
    AudioSource& source = instance->_sourceOneSound;
    source.Stop();
    source.SetVolume(volume);
    source.SetPitch(pitch);
    // The enum value is the index, so the pack must keep the order of SoundClip.
    source.SetClip(instance->_audioPack.OtherSounds.at(static_cast<size_t>(clip)));
    source.Play();
    return sequence.AppendInterval(source.Clip()->Length());
}

Tween AudioManager::HideSoundSource()
{
    if (!instance)
        return {};
    AudioSource& source = instance->_sourceOneSound;
    // Two fades must not pull at the same volume. The source is left at 0 afterwards, which is
    // harmless because Play sets the volume each time.
    instance->_hideAndStopTween.Kill();
    instance->_hideAndStopTween =
        instance->FadeVolume(source, 0, SoundFadeOutSeconds).OnComplete([&source] { source.Stop(); });
    return instance->_hideAndStopTween;
}

void AudioManager::PlayMusic()
{
    if (!instance)
        return;
    instance->_sourceBackgroundMusic.SetClip(instance->_audioPack.Music.at(CurrentTrackId()));
    instance->UpdateMusic();
}

void AudioManager::StartPlayBackgroundMusic()
{
    if (instance && !std::exchange(instance->_musicPlaying, true))
        instance->UpdateMusic();
}

void AudioManager::StopAllBackgroundMusic()
{
    if (instance)
        instance->StopBackgroundMusic();
}

void AudioManager::PlayTrack(int trackId)
{
    if (!instance)
        return;
    const std::shared_ptr<AudioClip>& track = instance->_audioPack.Music.at(ValidTrack(trackId));
    // A track that is already set goes on without a restart or a new fade.
    if (track == instance->_sourceBackgroundMusic.Clip())
        return;
    instance->_sourceBackgroundMusic.SetClip(track);
    instance->UpdateMusic();
}

void AudioManager::ChangeTrack(int trackId)
{
    // Stored before the event is raised, so a listener that asks for CurrentTrackId gets the new
    // one. An id of 7 is stored as 3. The choice is kept even without an instance.
    Preferences::SetInt(TrackIdKey, ValidTrack(trackId));
    PlayTrack(trackId);
    OnChangedTrack.Raise();
}

int AudioManager::CurrentTrackId()
{
    // Checked again on reading, as the stored number may lie outside the range; with nothing
    // stored the result is 3.
    return ValidTrack(Preferences::GetInt(TrackIdKey, DefaultTrackId));
}

bool AudioManager::MusicEnabled()
{
    return instance && instance->_musicEnabled;
}

bool AudioManager::SoundsEnabled()
{
    // The mute state of this source serves as the sounds switch, so both sources must be muted
    // together through MuteSounds.
    return instance && !instance->_sourceSounds.IsMuted();
}

void AudioManager::SetMusicEnabled(bool active)
{
    // The exchange sets the flag and returns the old one, so a repeated call neither restarts the
    // fade nor stores the switch again.
    if (!instance || std::exchange(instance->_musicEnabled, active) == active)
        return;
    instance->UpdateMusic();
    RemoteConfigManager::SetLocalBool(RemoteKey::music, active);
}

void AudioManager::SetSoundsEnabled(bool value)
{
    if (!instance || value == SoundsEnabled())
        return;
    instance->MuteSounds(!value);
    RemoteConfigManager::SetLocalBool(RemoteKey::sounds, value);
}

void AudioManager::MuteSounds(bool muted)
{
    _sourceSounds.SetMuted(muted);
    _sourceOneSound.SetMuted(muted);
}

void AudioManager::UpdateMusic()
{
    if (_musicEnabled)
        PlayBackgroundMusic();
    else
        StopBackgroundMusic();
}

void AudioManager::PlayBackgroundMusic()
{
    // A fade-out still under way would pull the volume down again and pause the music at its end.
    _fadingMusicTween.Kill();
    _fadingMusicTween = Sequence(this)
                            .AppendCallback([this] {
                                // Music that is still fading out is already playing, so it only
                                // gets its volume back.
                                if (!_sourceBackgroundMusic.IsPlaying())
                                    _sourceBackgroundMusic.Play();
                            })
                            .Append(FadeVolume(_sourceBackgroundMusic, MusicVolume, MusicFadeInSeconds));
}

void AudioManager::StopBackgroundMusic()
{
    _fadingMusicTween.Kill();
    // The pause waits for the 0.2 second fade to end, so the music does not break off.
    _fadingMusicTween = FadeVolume(_sourceBackgroundMusic, 0, MusicFadeOutSeconds).OnComplete([this] {
        _sourceBackgroundMusic.Pause();
    });
}

void AudioManager::OnApplicationPause(bool paused)
{
    // Until Initialize has run, the switches are not known and the pause event is ignored.
    if (!_isInitialized)
        return;
    // Both pausing and resuming pass through silence: a pause cuts the music at once, and a return
    // fades it in from 0.
    _fadingMusicTween.Kill();
    _sourceBackgroundMusic.Pause();
    _sourceBackgroundMusic.SetVolume(0);
    if (!paused && _musicEnabled)
        PlayBackgroundMusic();
}

// The callbacks hold the source by reference, so it must outlive the tween; the callers pass
// members of this component.
Tween AudioManager::FadeVolume(AudioSource& source, float to, float seconds)
{
    return Animate::To(
        this, [&source] { return source.Volume(); }, [&source](float volume) { source.SetVolume(volume); }, to,
        seconds);
}

} // namespace pelmora
