/*
 * Reacts to the player's choices on the consent page. Handlers are attached when the window has
 * been shown and detached as soon as it starts to hide, so a second tap during the closing
 * animation does nothing. Links in the rules text arrive as ids, and accepting ends in
 * OnGdprWindowAccept.
 */
#include "windows/consent/GDPRWindow.h"

#include "app/MainManager.h"
#include "content/GameConfig.h"
#include "engine/canvas/input/Button.h"
#include "services/analytics/AnalyticsController.h"
#include "services/links/LinkHelper.h"
#include "ui/widgets/RichTextLinker.h"
#include "ui/windows/WindowsManager.h"
#include "windows/consent/GDPRWarningWindow.h"

namespace pelmora
{

void GDPRWindow::OnShowed()
{
    _accept->OnClick.Subscribe(this, &GDPRWindow::OnAccept);
    _rules->OnLink.Subscribe(this, &GDPRWindow::OnLink);
}

void GDPRWindow::OnStartHide()
{
    _accept->OnClick.Unsubscribe(this);
    _rules->OnLink.Unsubscribe(this);
}

void GDPRWindow::OnAccept()
{
    _analytics->GDPRAccept();
    // The event is raised only when the close has completed, so its listeners do not run while
    // this window is still on screen.
    _windowsManager->CloseLast().OnComplete(this, [this] { OnGdprWindowAccept.Raise(); });
}

void GDPRWindow::OnLink(const std::string& id)
{
    // The ids must match those in the translated rules text; an unknown id does nothing.
    if (id == "terms")
        LinkHelper::OpenInBrowser(MainManager::GameConfig()->TermsUrl);
    else if (id == "privacy")
        LinkHelper::OpenInBrowser(MainManager::GameConfig()->PrivacyUrl);
    else if (id == "options")
        _windowsManager->OpenWindow<GDPRWarningWindow>();
}

} // namespace pelmora
