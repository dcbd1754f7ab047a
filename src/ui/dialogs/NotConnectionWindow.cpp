#include "ui/dialogs/NotConnectionWindow.h"

#include "ui/windows/WindowsManager.h"

namespace pelmora
{

void NotConnectionWindow::Initialize(Callback onContinue, Callback onClose)
{
    _requests.push_back({std::move(onContinue), std::move(onClose)});
}

void NotConnectionWindow::OnContinue()
{
    CloseAndAnswer(&Request::onContinue);
}

void NotConnectionWindow::OnClose()
{
    CloseAndAnswer(&Request::onClose);
}

void NotConnectionWindow::CloseAndAnswer(Callback Request::*answer)
{
    // Taken now, so that a request made while the window closes waits for the next showing.
    _windowsManager->CloseLast().OnComplete([requests = std::exchange(_requests, {}), answer] {
        for (const Request& request : requests)
            Call(request.*answer);
    });
}

void NotConnectionWindow::OnHidden()
{
    // Swept away with other windows: nobody was given an answer, as nobody chose one.
    _requests.clear();
    InfoWindow::OnHidden();
}

} // namespace pelmora
