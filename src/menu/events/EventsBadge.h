#pragma once

#include "menu/tabs/TabBadge.h"

namespace pelmora
{

/// Marks the events tab until the player has looked at the running event.
class EventsBadge : public TabBadge
{
public:
    using TabBadge::TabBadge;

    void DisableBadge() override;

protected:
    void OnCreated() override;

private:
    Routine Decide();
};

} // namespace pelmora
