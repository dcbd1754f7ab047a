#pragma once

#include "engine/scene/Component.h"
#include "ui/audio/SoundClip.h"

namespace pelmora
{

/// Plays a sound effect whenever the button or toggle on its node is used. Add it after the control.
class AudioPlayer : public Component
{
public:
    explicit AudioPlayer(SoundClip clip = SoundClip::Click, float volume = 1, float pitch = 1)
        : _clip(clip), _volume(volume), _pitch(pitch)
    {}

    void Play();

protected:
    void OnCreated() override;

private:
    SoundClip _clip;
    float _volume;
    float _pitch;
};

} // namespace pelmora
