/*
 * Runs the daily page and gives the rest of the menu its calendar. Activation wakes the lives
 * panel, hides the status bar and always lands on the calendar view, whichever was open before.
 * Deactivation passes through the same parts.
 */
#include "menu/daily/DailyTab.h"

#include "app/MainManager.h"
#include "engine/core/Statics.h"
#include "menu/Menu.h"
#include "menu/daily/DailySubtabController.h"
#include "progress/ApplicationData.h"
#include "progress/ProgressManager.h"
#include "progress/views/CurrencyItemPanel.h"
#include "ui/windows/WindowsManager.h"
#include "windows/explanations/DailyTutorialWindow.h"

namespace pelmora
{

namespace
{

// Callers get a reference and need no null check: this empty library stands in while there is no
// progress manager or it has no library.
DailyLibrary noCalendar;
const StaticReset reset([] { noCalendar.Clear(); });

} // namespace

DailyLibrary& DailyTab::Calendar()
{
    const auto progress = MainManager::ProgressManager();
    DailyLibrary* calendar = progress ? progress->GetDailyLibrary() : nullptr;
    return calendar ? *calendar : noCalendar;
}

void DailyTab::OnActivate(bool silent)
{
    using Tabs = DailySubtabController::Tabs;

    _livesPanel->OnActivate();
    _menu->ShowStatusBar(false);
    MenuWindowTab::OnActivate(silent);

    // Init runs once, while the selection below is repeated on each activation.
    if (!_tabController->Inited())
        _tabController->Init(Tabs::Levels);
    _tabController->SelectTab(Tabs::Levels, false, true);
    _tabController->OnActivate(false);

    if (!ApplicationData::DailyTabOpened())
        StartRoutine(ShowTutorial());
}

void DailyTab::OnDeactivate()
{
    MenuWindowTab::OnDeactivate();
    _tabController->OnDeactivate();
    _livesPanel->OnDeactivate();
}

Routine DailyTab::ShowTutorial()
{
    // The window opens a frame later, after the activation that started this routine has finished.
    co_await NextFrame();
    _windowsManager->OpenWindow<DailyTutorialWindow>();
}

} // namespace pelmora
