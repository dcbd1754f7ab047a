/*
 * Supplies the lives side of the shared dialog, with the controller looked up on each call and
 * reports dropped while analytics has no instance.
 */
#include "windows/access/NotEnoughLivesWindow.h"

#include "progress/currency/LivesController.h"
#include "services/analytics/AnalyticsController.h"

namespace pelmora
{

ACurrencyController& NotEnoughLivesWindow::Controller() const
{
    return *Inject<LivesController>();
}

void NotEnoughLivesWindow::ReportShown() const
{
    if (auto* analytics = AnalyticsController::Instance())
        analytics->NoEnoughLivesPopupShow();
}

void NotEnoughLivesWindow::ReportAction(const std::string& action) const
{
    if (auto* analytics = AnalyticsController::Instance())
        analytics->NoEnoughLivesPopupAction(action);
}

} // namespace pelmora
