/*
 * Ties the shared dialog to energy: its controller comes through injection and its events go to
 * analytics, or nowhere if no instance exists.
 */
#include "windows/access/NotEnoughEnergyWindow.h"

#include "progress/currency/EnergyController.h"
#include "services/analytics/AnalyticsController.h"

namespace pelmora
{

ACurrencyController& NotEnoughEnergyWindow::Controller() const
{
    return *Inject<EnergyController>();
}

void NotEnoughEnergyWindow::ReportShown() const
{
    if (auto* analytics = AnalyticsController::Instance())
        analytics->NotEnoughEnergyShow();
}

void NotEnoughEnergyWindow::ReportAction(const std::string& action) const
{
    if (auto* analytics = AnalyticsController::Instance())
        analytics->NotEnoughEnergyAction(action);
}

} // namespace pelmora
