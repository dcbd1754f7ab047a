/*
 * Shows the badge when the running event's key differs from the one stored in the preferences, and
 * stores the key at the first tap. The decision waits for the events document, so the badge can
 * appear well after creation.
 */
#include "menu/events/EventsBadge.h"

#include "content/documents/EventInfo.h"
#include "engine/io/Preferences.h"
#include "menu/events/EventQueries.h"
#include "ui/widgets/TabButton.h"

namespace pelmora
{

namespace
{

constexpr char LastOpenedEvent[] = "last_opened_event";

} // namespace

void EventsBadge::OnCreated()
{
    TabBadge::OnCreated();
    StartDecision(Decide());
}

Routine EventsBadge::Decide()
{
    co_await Until(EventQueries::IsLoaded);
    const auto event = EventQueries::Running();
    if (!event || event->Key() == Preferences::GetString(LastOpenedEvent))
        co_return;

    SetShown(true);
    Button().OnTap(this, &EventsBadge::DisableBadge);
}

void EventsBadge::DisableBadge()
{
    Button().OnClick.Unsubscribe(this);
    TabBadge::DisableBadge();
    // Asked again, as the event may have changed since the badge was shown.
    const auto event = EventQueries::Running();
    Preferences::SetString(LastOpenedEvent, event ? event->Key() : "");
}

} // namespace pelmora
