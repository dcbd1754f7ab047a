/*
 * Ties the restart to the end of the closing animation.
 */
#include "ui/dialogs/RestartWindow.h"

#include "ui/windows/WindowsManager.h"

namespace pelmora
{

void RestartWindow::OnRestart()
{
    _windowsManager->CloseLast().OnComplete(_onRestart);
}

} // namespace pelmora
