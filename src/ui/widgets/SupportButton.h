#pragma once

#include "engine/scene/Container.h"
#include "engine/scene/Node.h"

namespace pelmora
{

class Support;

/// Makes the button on its node write to the support desk.
class SupportButton : public Component
{
protected:
    void OnStart() override;

private:
    Inject<Support> _support;
};

} // namespace pelmora
