#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace pelmora
{

/// Makes its node swell and shrink a few times, to draw the eye.
class BouncingAnimation : public Component
{
public:
    /// After `timeOut`, each wave takes `duration` up to `size` and the same back. A repeat has no wave callback.
    virtual void StartAnimation(int waveCount, float size, float duration, float timeOut, bool repeat,
                                float delayToRepeat, Callback endWaveCallback = {});
    /// Leaves the node at its own size.
    virtual void StopAnimation();
    bool IsAnimated() const { return _tween.IsActive(); }

private:
    Sequence _tween;
    Tween _repeatTween;
};

} // namespace pelmora
