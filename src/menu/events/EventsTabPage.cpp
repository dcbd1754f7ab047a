/*
 * Drives the events page from activation, the minute timer and catalogue updates. UpdateView is
 * the full rebuild: it renews the remembered event, activates the subtab, sets the banner and
 * announces an event that has ended. A catalogue update renews only the event and the banner,
 * since the active subtab refreshes its own list. Deactivation ends the subscriptions that
 * activation makes, so the two have to stay paired.
 */
#include "menu/events/EventsTabPage.h"

#include "app/MainManager.h"
#include "content/LibraryManager.h"
#include "content/documents/EventInfo.h"
#include "engine/canvas/input/ScrollView.h"
#include "foundation/MainTimer.h"
#include "menu/banners/kinds/EventBanner.h"
#include "menu/events/EventQueries.h"
#include "menu/events/EventsSubtabController.h"
#include "play/GameManager.h"
#include "progress/ApplicationData.h"
#include "ui/widgets/ScrollShadow.h"
#include "ui/windows/WindowsManager.h"
#include "windows/explanations/EventsTutorialWindow.h"

#include <algorithm>

namespace pelmora
{

namespace
{

using Tabs = EventsSubtabController::Tabs;

Tabs HomeTab()
{
    return EventQueries::Running() ? Tabs::Current : Tabs::Last;
}

} // namespace

void EventsTabPage::OnActivate(bool silent)
{
    MenuWindowTab::OnActivate(silent);
    _mainTimer->EveryMinuteTime.Subscribe(this, &EventsTabPage::UpdateTimeLeft);
    MainManager::LibraryManager()->OnUpdate.Subscribe(this, &EventsTabPage::OnLibraryUpdated);
    UpdateView();
    if (!ApplicationData::EventsTabOpened())
        StartRoutine(ShowTutorial());
}

void EventsTabPage::OnDeactivate()
{
    MenuWindowTab::OnDeactivate();
    _tabController->OnDeactivate();
    _currentEventBanner->OnDeactivate();
    _mainTimer->EveryMinuteTime.Unsubscribe(this);
    MainManager::LibraryManager()->OnUpdate.Unsubscribe(this);
}

void EventsTabPage::DoubleClick()
{
    _tabController->SelectTab(HomeTab(), true, false);
}

void EventsTabPage::MoveToTop()
{
    _tabController->MoveToTop();
}

void EventsTabPage::UpdateTimeLeft()
{
    // Tests the remembered event, because asking for the running one gives null after the end and
    // could not tell that an event has just finished. An end between two ticks is noticed at the
    // next one.
    if (_currentEvent && _currentEvent->EndDate() <= DateTime::Now())
        UpdateView();
}

void EventsTabPage::UpdateView()
{
    // Asked first: showing an event that follows at once would make the ended one no longer the last one opened.
    const std::shared_ptr<EventInfo> ended = _gameManager->IsTimeToShowEventTimeOver();

    _currentEvent = EventQueries::Running();
    // The home tab is chosen only once here; later rebuilds keep the player's tab, even when the
    // running event has ended.
    if (!_tabController->Inited())
        _tabController->Init(HomeTab());
    _tabController->OnActivate(false);
    // Needs an initialised controller, as it reads the current tab.
    UpdateBanner();
    TryShowEventTimeOver(ended);
}

void EventsTabPage::TryShowEventTimeOver(const std::shared_ptr<EventInfo>& ended)
{
    if (!ended)
        return;
    // Has to come first, or the announcement would be closed with the other windows.
    _windowsManager->CloseAllFast();
    _gameManager->ShowEventTimeOver(ended);
}

void EventsTabPage::OnLibraryUpdated()
{
    _currentEvent = EventQueries::Running();
    UpdateBanner();
}

void EventsTabPage::UpdateBanner()
{
    const std::shared_ptr<EventInfo> event = EventQueries::Running();
    const bool isShown = event && _tabController->CurrentTabType() == Tabs::Current;
    if (isShown)
    {
        _currentEventBanner->Initialize(event);
        _currentEventBanner->OnActivate();
    }
    else
        _currentEventBanner->OnDeactivate();

    _currentEventBanner->GetNode().SetActive(isShown);
    // Tab changes arrive here too, so the shadow is matched to the list that is now showing.
    ChangeScrollPos();
}

void EventsTabPage::ChangeScrollPos()
{
    _scrollShadow->OnValueChanged(std::ranges::any_of(_scrolls, [](const Ref<ScrollView>& scroll) {
        // A hidden list must not count: its old offset would keep the shadow on over a list that
        // is at its top.
        return scroll->IsActiveAndEnabled() && scroll->Content().Position().y > 0;
    }));
}

Routine EventsTabPage::ShowTutorial()
{
    // Lets the activation finish before the window opens over the page.
    co_await NextFrame();
    _windowsManager->OpenWindow<EventsTutorialWindow>();
}

} // namespace pelmora
