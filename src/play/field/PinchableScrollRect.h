#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace pelmora
{

// UNBUILT
class PinchableScrollRect : public Component
{
public:
    void Initialize() {}
    Tween ZoomOut() { return {}; }
};

} // namespace pelmora
