/*
 * Refills the list with the past events; emptiness is tested first, because the move gives the
 * events away.
 */
#include "menu/events/EventsLastEventsSubtab.h"

#include "menu/events/EventQueries.h"
#include "ui/lists/DynamicLibrary.h"

namespace pelmora
{

void EventsLastEventsSubtab::RefreshLibrary()
{
    auto events = EventQueries::Past();
    ShowEmpty(events.empty());
    _dynamicLibrary->Initialize(std::move(events), nullptr);
}

} // namespace pelmora
