#include "menu/events/EventsBadge.h"

#include "content/documents/EventInfo.h"
#include "engine/io/Preferences.h"
#include "menu/events/EventQueries.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/TabButton.h"

namespace pelmora
{

namespace
{

constexpr char LastOpenedEvent[] = "last_opened_event";

} // namespace

EventsBadge::EventsBadge(TabButton& button) : _button(button) {}

void EventsBadge::OnCreated()
{
    _badgeObject = kit::NewDot(_button->BadgeHolder()).SetActive(false);
    _button->SetBadge(*this);
    _host.StartRoutine(Decide());
}

Routine EventsBadge::Decide()
{
    co_await Until(EventQueries::IsLoaded);
    const auto event = EventQueries::Running();
    if (!event || event->Key() == Preferences::GetString(LastOpenedEvent))
        co_return;

    _badgeObject->SetActive(true);
    _button->OnTap(this, &EventsBadge::DisableBadge);
}

void EventsBadge::DisableBadge()
{
    _button->OnClick.Unsubscribe(this);
    _badgeObject->SetActive(false);
    const auto event = EventQueries::Running();
    Preferences::SetString(LastOpenedEvent, event ? event->Key() : "");
}

} // namespace pelmora
