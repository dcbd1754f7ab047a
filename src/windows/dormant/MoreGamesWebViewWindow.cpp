/*
 * Hosts the more-games web view in a window and reports its closing to the caller. A close asked
 * for by the page, or a load error, reaches OnBack through the callback given to Init. Hiding then
 * stops the web view first and runs the caller's callback at the end, with OnDestroy as the
 * fallback.
 */
#include "windows/dormant/MoreGamesWebViewWindow.h"

#include "engine/scene/Container.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/kit/Page.h"
#include "windows/dormant/MoreGamesWebView.h"

namespace pelmora
{

void MoreGamesWebViewWindow::Build()
{
    kit::Backdrop(Content());
    Node& safe = kit::SafeContent(Content());
    _moreGameWebView = safe.AddChild<MoreGamesWebView>("MoreGames");

    // The way out of a page that never loads, or that has no link to close it.
    kit::IconButton& close = kit::Round(safe, "Close", "close");
    close.GetNode().Place(Anchor::TopRight, {kit::TapSize, kit::TapSize}, {-kit::Margin, -kit::Margin});
    SetBackButton(close);
}

void MoreGamesWebViewWindow::Initialize(const std::string& placement, Callback closeCallback)
{
    _closeCallback = std::move(closeCallback);
    // A window that is opened again must report its new close, so the flag from the last time is
    // reset.
    _hasReportedClose = false;
    Inject<AnalyticsController>()->MoreGamesOpened(placement);
    _moreGameWebView->Init(Guard(this, &MoreGamesWebViewWindow::OnBack));
}

void MoreGamesWebViewWindow::OnStartHide()
{
    _moreGameWebView->CloseWebView();
}

void MoreGamesWebViewWindow::OnHidden()
{
    // Set before the call, so that if the callback destroys the window, OnDestroy does not run it
    // a second time.
    _hasReportedClose = true;
    Call(_closeCallback);
}

void MoreGamesWebViewWindow::OnDestroy()
{
    if (!_hasReportedClose)
        OnHidden();
}

} // namespace pelmora
