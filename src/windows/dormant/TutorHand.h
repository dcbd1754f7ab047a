#pragma once

#include "engine/scene/Component.h"

namespace pelmora
{

/// Fades in the hand on its node, until the player first touches the screen.
class TutorHand : public Component
{
public:
    void SetActive(bool active);

protected:
    void Update() override;
};

} // namespace pelmora
