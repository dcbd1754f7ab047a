#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace pelmora
{

/// A ray of light that sweeps twice across its node.
class Highlight : public Component
{
public:
    static constexpr float END_VALUE = 620;

    Sequence Play();
    void Stop();

protected:
    void OnCreated() override;

private:
    Ref<Node> _ray;
    Sequence _sweep;
};

} // namespace pelmora
