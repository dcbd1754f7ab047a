#include "ui/dialogs/NotConnectionWindow.h"

#include "ui/windows/WindowsManager.h"

namespace pelmora
{

void NotConnectionWindow::Initialize(Callback onContinue, Callback onClose)
{
    _onContinue = std::move(onContinue);
    _onClose = std::move(onClose);
}

void NotConnectionWindow::OnContinue()
{
    _windowsManager->CloseLast().OnComplete(_onContinue);
}

void NotConnectionWindow::OnClose()
{
    _windowsManager->CloseLast().OnComplete(_onClose);
}

} // namespace pelmora
