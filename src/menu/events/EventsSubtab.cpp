/*
 * Keeps an events list up to date while its subtab is active: activation refreshes it and
 * subscribes to catalogue updates, and deactivation ends the subscription. The refresh itself
 * belongs to the derived classes, which report back through ShowEmpty whether there is anything to
 * list.
 */
#include "menu/events/EventsSubtab.h"

#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/LibraryManager.h"
#include "content/network/NetworkConnection.h"
#include "engine/canvas/input/ScrollView.h"
#include "menu/Menu.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/lists/RecyclingList.h"

namespace pelmora
{

void EventsSubtab::OnActivate(bool silent)
{
    // Set before the analytics call below, which reports this value.
    Menu::Screen = Tab() == Tabs::Current ? TabScreen::current_event : TabScreen::last_events;
    Subtab::OnActivate(silent);
    RefreshLibrary();
    AnalyticsController::Instance()->TabOpened(Menu::Screen);
    MainManager::LibraryManager()->OnUpdate.Subscribe(this, &EventsSubtab::RefreshLibrary);
}

void EventsSubtab::OnDeactivate()
{
    // Otherwise a subtab that is no longer active would go on refilling its list.
    MainManager::LibraryManager()->OnUpdate.Unsubscribe(this);
    Subtab::OnDeactivate();
    _list->Deactivate();
}

void EventsSubtab::MoveToTop()
{
    // A list that is moved to the top shows its cells again.
    if (GetNode().IsActive())
        _list->MoveToTop();
}

void EventsSubtab::ShowEmpty(bool isEmpty)
{
    // The connection matters only when there is nothing to list: a filled list shows neither
    // notice, even offline.
    const bool isOffline = !NetworkConnection::IsConnected();
    _list->Scroll().SetEnabled(!isEmpty);
    _emptyState->SetActive(isEmpty && !isOffline);
    _offlineState->SetActive(isEmpty && isOffline);
}

} // namespace pelmora
