/*
 * Shows a month's completed days as three meters, one between each pair of neighbouring goals, and
 * switches the reward at each end.
 */
#include "menu/daily/trophies/DailyProgressPanel.h"

#include "menu/daily/DailyTab.h"
#include "ui/kit/Kit.h"

namespace pelmora
{

void DailyProgressPanel::Initialize(DateTime date, DailyLibrary& library)
{
    const int done = library.Item(date.Year(), date.Month())->CompletedDaysCount();
    const std::array<int, 3> goals = DailyTab::DaysToReward(date);
    for (size_t i = 0; i < goals.size(); ++i)
    {
        const int start = i > 0 ? goals[i - 1] : 0;
        const Stretch& stretch = _stretches[i];
        // The goals must rise strictly, or this divides by zero. With goals of 5 and 14 and 8 days
        // done, the second stretch is (8 - 5) / (14 - 5), a third.
        kit::SetMeter(*stretch.fill, static_cast<float>(done - start) / static_cast<float>(goals[i] - start));
        stretch.rewardActivated->SetActive(done >= goals[i]);
        stretch.rewardDeactivated->SetActive(done < goals[i]);
        stretch.days->SetText(std::to_string(goals[i]));
    }
}

} // namespace pelmora
