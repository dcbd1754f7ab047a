#pragma once

#include "engine/audio/AudioClip.h"

namespace pelmora
{

/// One playing of a clip on the sound device, from its start until it ends or this is destroyed.
/// Without a device it is finished from the first.
class Voice
{
public:
    struct Settings
    {
        float gain = 1;
        float pitch = 1;
        bool looping = false;
        bool paused = false;
    };

    Voice(std::shared_ptr<AudioClip> clip, Settings settings);
    ~Voice();

    void Change(Settings settings);
    bool IsFinished() const;

    /// What the main thread and the streaming thread share.
    struct Controls;

private:
    std::shared_ptr<Controls> _controls;
};

} // namespace pelmora
