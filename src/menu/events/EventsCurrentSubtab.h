#pragma once

#include "menu/events/EventsSubtab.h"

#include <memory>

namespace pelmora
{

class EventDynamicLibrary;
class EventItem;

/// The items of the running event. A tap on a hidden one offers to reveal it for a video.
class EventsCurrentSubtab : public EventsSubtab
{
public:
    Tabs Tab() const override { return Tabs::Current; }
    void RefreshLibrary() override;

protected:
    void OnCreated() override;
    virtual void OnElementClicked(std::shared_ptr<EventItem> item);

private:
    void OnRewardCompleted(const std::shared_ptr<EventItem>& item);

    Ref<EventDynamicLibrary> _dynamicLibrary;
};

} // namespace pelmora
