/*
 * Works out playback from the audio clock and merely tells the voices to follow; a voice's own end
 * matters only for one-shots. The position is a settled value plus the time since then multiplied
 * by the pitch. Whatever changes the pitch, the looping or a running state therefore settles or
 * rewinds first, and then sends the voices their complete settings.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace pelmora
{
namespace
{

constexpr float MinPitch = 0.1f;
constexpr float MaxPitch = 3;

// Looping and paused stay false, as one-shots need them; the main voice gets its own values on
// top.
Voice::Settings SettingsOf(const AudioSource& source, float volumeScale = 1)
{
    return {.gain = source.IsMuted() ? 0 : source.Volume() * volumeScale, .pitch = source.Pitch()};
}

} // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    if (clip == _clip)
        return;
    Rewind();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0f, 1.0f);
    UpdateVoices();
}

void AudioSource::SetPitch(float pitch)
{
    // The time so far must count at the old pitch: 2 s at pitch 1 and then 3 s at pitch 2 give 2 +
    // 6 = 8 s.
    Settle();
    _pitch = std::clamp(pitch, MinPitch, MaxPitch);
    UpdateVoices();
}

void AudioSource::SetMuted(bool muted)
{
    _muted = muted;
    UpdateVoices();
}

void AudioSource::SetLooping(bool looping)
{
    Settle();
    _looping = looping;
    UpdateVoices();
}

void AudioSource::Play()
{
    if (!_clip || _clip->Length() == 0)
        return;
    // A paused source keeps its voice and settled position. One that is already playing starts
    // over.
    if (_state != State::Paused)
    {
        Rewind();
        // Held until it has its settings.
        _voice = std::make_unique<Voice>(_clip, Voice::Settings{.looping = _looping, .paused = true});
    }
    _state = State::Playing;
    _settledAt = Audio::Seconds();
    UpdateVoices();
}

void AudioSource::Pause()
{
    // Must come before the state changes, because time counts only while playing. A clip that has
    // ended is rewound here and so does not become paused.
    Settle();
    if (_state == State::Playing)
        _state = State::Paused;
    UpdateVoices();
}

void AudioSource::Stop()
{
    Rewind();
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const
{
    // The state stays at playing after the clip runs out, hence the look at the length. Playing
    // implies a clip of some length, since nothing else can be started and a change of clip
    // rewinds first.
    return _state == State::Playing && (_looping || Played() < _clip->Length());
}

float AudioSource::Position() const
{
    return _state == State::Paused || IsPlaying() ? static_cast<float>(std::fmod(Played(), _clip->Length())) : 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale)
{
    // Finished one-shots are kept until the next one is played or the source is stopped.
    std::erase_if(_oneShots, [](const OneShot& shot) { return shot.voice->IsFinished(); });
    if (clip)
        _oneShots.push_back({std::make_unique<Voice>(std::move(clip), SettingsOf(*this, volumeScale)), volumeScale});
}

double AudioSource::Played() const
{
    return _settledPosition + (_state == State::Playing ? (Audio::Seconds() - _settledAt) * _pitch : 0);
}

void AudioSource::Settle()
{
    if (_state == State::Playing && !IsPlaying())
        Rewind();
    // Also folds completed rounds away: 25 s into a looping clip of 10 s becomes 5, so that when
    // looping is switched off the current round still plays to its end.
    _settledPosition = Position();
    _settledAt = Audio::Seconds();
}

void AudioSource::Rewind()
{
    _state = State::Stopped;
    _settledPosition = 0;
    _voice.reset();
}

void AudioSource::UpdateVoices()
{
    if (_voice)
    {
        Voice::Settings settings = SettingsOf(*this);
        settings.looping = _looping;
        settings.paused = _state == State::Paused;
        _voice->Change(settings);
    }
    for (const OneShot& shot : _oneShots)
        shot.voice->Change(SettingsOf(*this, shot.volumeScale));
}

} // namespace pelmora
