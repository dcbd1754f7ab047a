#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"

namespace pelmora
{

/// Turns its node slowly clockwise, from `Play` until `Stop`.
class Rotator : public Component
{
public:
    void Play()
    {
        constexpr float TurnSeconds = 20;
        Stop();
        _turn =
            Animate::Rotate(GetNode().SetRotation(0), -360, TurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::Forever);
    }

    void Stop() { _turn.Kill(); }

private:
    Tween _turn;
};

} // namespace pelmora
