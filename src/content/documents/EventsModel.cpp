/*
 * Fills the table of events and picks the one to show now. The order of the table decides between
 * events that overlap, so `SortByStartDate` makes the earliest win.
 */
#include "content/documents/EventsModel.h"

#include "app/MainManager.h"
#include "content/documents/DocumentParsing.h"
#include "engine/io/nrbf/Nrbf.h"
#include "progress/ProgressManager.h"

namespace pelmora
{

bool EventsModel::Parse(std::string_view text)
{
    if (!documents::ParseInto(text, Events))
        return false;
    for (const auto& [key, event] : Events)
        event->key = key;
    // `Version` is left alone, as this document has no timestamp to take it from.
    return true;
}

std::shared_ptr<EventInfo> EventsModel::CurrentEvent() const
{
    const DateTime now = DateTime::Now();
    for (const auto& [key, event] : Events)
    {
        // Both bounds are exclusive. An unreadable start is the maximum date and fails the first
        // test, and progress is looked up only for events that are running.
        if (event->StartDate() < now && now < event->EndDate() &&
            !MainManager::ProgressManager()->IsCompletedEvent(key))
            return event;
    }
    return nullptr;
}

void EventsModel::SortByStartDate()
{
    documents::SortBy(Events, &EventInfo::StartDate);
}

void EventsModel::Describe(nrbf::Members& member)
{
    member("Version", Version);
    member("Events", Events);
    documents::DropNulls(Events);
}

} // namespace pelmora
