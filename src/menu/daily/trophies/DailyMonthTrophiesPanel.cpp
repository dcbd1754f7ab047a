/*
 * Shows one month's name and marks its three trophies by the number of completed days. Initialize
 * also makes the panel visible again after Dispose has hidden it.
 */
#include "menu/daily/trophies/DailyMonthTrophiesPanel.h"

#include "menu/daily/DailyTab.h"
#include "ui/kit/Words.h"
#include "ui/theme/switchers/ColorSwitcher.h"

namespace pelmora
{

void DailyTrophyItem::SetStatus(bool earned)
{
    _iconActive->SetActive(earned);
    _star->SetActive(earned);
    _iconDeactive->SetActive(!earned);
    _bgColorSwitcher->SetState(earned);
    _borderColorSwitcher->SetState(earned);
}

void DailyMonthTrophiesPanel::Initialize(int completedDays, DateTime firstDay)
{
    kit::SetWords(*_title, DailyTab::TitleMonthKey(firstDay.Month()));
    const std::array<int, 3> goals = DailyTab::DaysToReward(firstDay);
    // Trophies and goals share their index, and reaching a goal exactly earns it.
    for (size_t i = 0; i < goals.size(); ++i)
        _trophies[i]->SetStatus(completedDays >= goals[i]);
    GetNode().SetActive(true);
}

} // namespace pelmora
