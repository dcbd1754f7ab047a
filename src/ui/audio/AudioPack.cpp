/*
 * Fills both lists in the order in which AudioManager indexes them: tracks by id, effects by enum
 * value.
 */
#include "ui/audio/AudioPack.h"

#include "engine/audio/AudioClip.h"
#include "ui/audio/AudioManager.h"

#include <fmt/core.h>

namespace pelmora
{

AudioPack AudioPack::Load()
{
    AudioPack pack;
    for (int track = 0; track < AudioManager::TrackCount; ++track)
        pack.Music.push_back(AudioClip::Load(fmt::format("sounds/track_{}.ogg", track)));
    // The order must follow SoundClip: Hint is 3, so "hint" stands fourth. A new effect needs the
    // same place in both.
    for (const char* effect : {"click", "select", "wrong_select", "hint", "win", "loose", "coin"})
        pack.OtherSounds.push_back(AudioClip::Load(fmt::format("sounds/{}.ogg", effect)));
    return pack;
}

} // namespace pelmora
