#pragma once

#include <memory>
#include <vector>

namespace pelmora
{

class AudioClip;

/// The music and the sound effects of the game.
struct AudioPack
{
    /// By track id.
    std::vector<std::shared_ptr<AudioClip>> Music;
    /// By `SoundClip`.
    std::vector<std::shared_ptr<AudioClip>> OtherSounds;

    static AudioPack Load();
};

} // namespace pelmora
