#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

/// Makes the button on its node write to the support desk.
class SupportButton : public Component
{
protected:
    void OnStart() override;
};

} // namespace pelmora
