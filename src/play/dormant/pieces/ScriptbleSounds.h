#pragma once

#include <memory>
#include <vector>

namespace pelmora
{

class AudioClip;

/// A list of sound clips.
struct ScriptbleSounds
{
    std::vector<std::shared_ptr<AudioClip>> Sounds;
};

} // namespace pelmora
