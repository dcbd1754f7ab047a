#pragma once

#include "engine/scene/Component.h"

namespace pelmora
{

/// The "new" mark of a tab button, which goes when the tab is opened.
class AButtonBadge : public Component
{
public:
    virtual void DisableBadge() = 0;
};

} // namespace pelmora
