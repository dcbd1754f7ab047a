#pragma once

#include "engine/scene/Component.h"

namespace pelmora
{

// UNBUILT
class GameManager : public Component
{
public:
    void ChangeCoinsPanelState(bool /*shown*/) {}
};

} // namespace pelmora
