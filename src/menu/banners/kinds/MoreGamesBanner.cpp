/*
 * Opens the web window when there is a connection, and otherwise a window that can repeat the tap.
 */
#include "menu/banners/kinds/MoreGamesBanner.h"

#include "content/network/NetworkConnection.h"
#include "menu/banners/BannerTap.h"
#include "ui/dialogs/NotConnectionWindow.h"
#include "ui/windows/WindowsManager.h"
#include "windows/dormant/MoreGamesWebViewWindow.h"

namespace pelmora
{

void MoreGamesBanner::OnClick(const std::string& placement)
{
    if (!NetworkConnection::IsConnected())
    {
        // The callback runs this whole method again, so the tap is reported only once a connection
        // is found.
        _windowsManager->OpenWindow<NotConnectionWindow>()->Initialize(
            Guard(this, [this, placement] { OnClick(placement); }));
        return;
    }
    ReportBannerTap("banner_more_games");
    _windowsManager->OpenWindow<MoreGamesWebViewWindow>()->Initialize("banner");
}

} // namespace pelmora
