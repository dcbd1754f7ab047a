#pragma once

#include "menu/events/EventsSubtab.h"

namespace pelmora
{

class EventsDynamicLibrary;

/// The events that have ended or are completed. Each tile opens its event by itself.
class EventsLastEventsSubtab : public EventsSubtab
{
public:
    Tabs Tab() const override { return Tabs::Last; }
    void RefreshLibrary() override;

protected:
    void OnCreated() override;

private:
    Ref<EventsDynamicLibrary> _dynamicLibrary;
};

} // namespace pelmora
