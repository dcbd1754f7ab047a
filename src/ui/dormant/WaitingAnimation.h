#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

#include <array>

namespace pelmora
{

class Image;

/// A row of five dots along which a bright one runs.
class WaitingAnimation : public Component
{
public:
    static constexpr int DotCount = 5;

    void Play();
    void Stop() { _waitingSequence.Complete(); }

protected:
    void OnCreated() override;

private:
    void ShowStep(int step);

    std::array<Ref<Image>, DotCount> _images;
    Sequence _waitingSequence;
};

} // namespace pelmora
