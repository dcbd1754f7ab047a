/*
 * Records the player's choice to rate, opens the store page and runs the opener's callback once
 * the dialog has hidden.
 */
#include "windows/announcements/RateUsWindow.h"

#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

void RateUsWindow::OnRate()
{
    // Recorded first, since opening the store page takes the player out of the game.
    AnalyticsController::SetRateUsSubmitted(true);
    Inject<AnalyticsController>()->RateUsAction(true);
    auto& device = platform::Use<platform::Device>();
    device.OpenUrl("market://details?id=" + device.appIdentifier);
    _windowsManager->Close(*this);
}

void RateUsWindow::OnHidden()
{
    Inject<AnalyticsController>()->RateUsAction(false);
    CallOnce(_onClose);
}

} // namespace pelmora
