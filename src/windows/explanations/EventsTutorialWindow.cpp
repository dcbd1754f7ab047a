/*
 * Records that the events tutorial was seen and reports the player's progress through it.
 */
#include "windows/explanations/EventsTutorialWindow.h"

#include "progress/ApplicationData.h"
#include "services/analytics/AnalyticsController.h"

namespace pelmora
{

void EventsTutorialWindow::MarkSeen()
{
    ApplicationData::SetEventsTabOpened(true);
}

void EventsTutorialWindow::OnPageShown(int page)
{
    // Page 0 is not reported as a step; reaching page 1 reports step 1.
    if (auto* analytics = AnalyticsController::Instance(); analytics && page > 0)
        analytics->EventTutorialEndStep(page);
}

void EventsTutorialWindow::OnLeft(bool readToTheEnd)
{
    if (auto* analytics = AnalyticsController::Instance())
        analytics->EventTutorialEnd(readToTheEnd ? "end" : "skip");
}

} // namespace pelmora
