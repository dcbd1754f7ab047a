#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

class Particles;

/// A burst of sparkles over its node, for the border of a special picture.
class BorderAnimation : public Component
{
public:
    void Play();

protected:
    void OnCreated() override;
    void OnDestroy() override { _burst.Stop(); }

private:
    Routine Burst();

    Ref<Particles> _particles;
    RoutineHandle _burst;
};

} // namespace pelmora
