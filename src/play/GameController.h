#pragma once

#include "engine/scene/Component.h"

namespace pelmora
{

// UNBUILT
class GameController : public Component
{
public:
    void Dispose() {}
};

} // namespace pelmora
