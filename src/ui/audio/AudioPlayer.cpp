/*
 * Connects the control on its node to AudioManager, passing on the clip, volume and pitch it was
 * given.
 */
#include "ui/audio/AudioPlayer.h"

#include "engine/canvas/input/Toggle.h"
#include "ui/audio/AudioManager.h"

namespace pelmora
{

void AudioPlayer::OnCreated()
{
    // With both controls on the node only the toggle is heard, so one tap cannot play twice.
    if (auto* toggle = GetNode().Get<Toggle>())
        toggle->OnValueChanged.Subscribe(this, &AudioPlayer::Play);
    else if (auto* button = GetNode().Get<Button>())
        button->OnClick.Subscribe(this, &AudioPlayer::Play);
}

void AudioPlayer::Play()
{
    AudioManager::Play(_clip, _volume, _pitch);
}

} // namespace pelmora
