#pragma once

#include "engine/audio/AudioClip.h"

namespace pelmora
{

class Voice;

/// Plays one clip at a time, and one-shots beside it. It falls silent when it is destroyed. Whether it is playing
/// follows `Clock`, so that the game runs alike with and without a sound device.
class AudioSource
{
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the source; the same one changes nothing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);
    bool IsLooping() const { return _looping; }
    void SetLooping(bool looping);

    /// Goes on from a pause; otherwise starts from the beginning.
    void Play();
    void Pause();
    /// Rewinds, and ends the one-shots too.
    void Stop();
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Position() const;

    /// Plays `clip` to its end over whatever else is playing.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

private:
    enum class State
    {
        Stopped,
        Playing,
        Paused
    };

    struct OneShot
    {
        std::unique_ptr<Voice> voice;
        float volumeScale;
    };

    double Played() const;
    /// Notes the position reached, before something changes how it moves.
    void Settle();
    void Rewind();
    void UpdateVoices();

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _muted = false;
    bool _looping = false;
    State _state = State::Stopped;
    double _settledPosition = 0;
    double _settledAt = 0;
    std::unique_ptr<Voice> _voice;
    std::vector<OneShot> _oneShots;
};

} // namespace pelmora
