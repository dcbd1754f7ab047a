#pragma once

#include "menu/tabs/TabBadge.h"

namespace pelmora
{

/// Marks the daily tab at the first start of each day.
class DailyBadge : public TabBadge
{
public:
    using TabBadge::TabBadge;

protected:
    void OnCreated() override;

private:
    Routine Decide();
};

} // namespace pelmora
