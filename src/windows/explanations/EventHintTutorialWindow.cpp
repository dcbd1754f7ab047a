/*
 * Counts how often the hint was shown and passes the player on to the offer.
 */
#include "windows/explanations/EventHintTutorialWindow.h"

#include "progress/ApplicationData.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

bool EventHintTutorialWindow::IsTimeToShow()
{
    return ApplicationData::EventHintTutorialShownCount() < MAX_SHOWN_COUNT;
}

void EventHintTutorialWindow::OnStartShow()
{
    ApplicationData::SetEventHintTutorialShownCount(ApplicationData::EventHintTutorialShownCount() + 1);
    // Checked after the increment: the first showing gives 1 < 2 and keeps the window, the second
    // gives 2 and lets it be destroyed.
    IsDestroyAfterClose = !IsTimeToShow();
}

void EventHintTutorialWindow::OnShowClicked()
{
    // Closing comes first, because the callback may open a window that would then be the last one
    // and be closed instead.
    _windowsManager->CloseLastFast();
    CallOnce(_onClick);
}

} // namespace pelmora
