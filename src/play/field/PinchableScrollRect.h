#pragma once

#include "engine/scene/Component.h"

namespace pelmora
{

// UNBUILT
class PinchableScrollRect : public Component
{
public:
    void Initialize() {}
};

} // namespace pelmora
