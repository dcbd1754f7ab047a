/*
 * One frame after creation, shows the badge if this app opening and the last fall on different
 * dates and the tab is not already active.
 */
#include "menu/daily/DailyBadge.h"

#include "progress/ApplicationData.h"
#include "ui/widgets/TabButton.h"

namespace pelmora
{

void DailyBadge::OnCreated()
{
    TabBadge::OnCreated();
    Button().OnTap(this, &DailyBadge::DisableBadge);
    StartDecision(Decide());
}

Routine DailyBadge::Decide()
{
    co_await NextFrame();
    const bool isNewDay = ApplicationData::CurrentAppOpenTime().Date() != ApplicationData::LastAppOpenTime().Date();
    SetShown(isNewDay && !Button().ActiveTab());
}

} // namespace pelmora
