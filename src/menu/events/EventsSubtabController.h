#pragma once

#include "menu/events/EventsSubtab.h"
#include "menu/subtabs/SubtabController.h"

namespace pelmora
{

/// Switches the events page between the running event and the past ones.
class EventsSubtabController : public SubtabControllerOf<EventsSubtab::Tabs>
{};

} // namespace pelmora
