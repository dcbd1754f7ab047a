#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

class Particles;

/// Little hearts that rise from its node.
class LikeAnimation : public Component
{
public:
    void Play();
    void Stop();

protected:
    void OnCreated() override;

private:
    Ref<Particles> _particles;
};

} // namespace pelmora
