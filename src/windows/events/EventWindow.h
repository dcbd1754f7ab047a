#pragma once

#include "ui/windows/BaseWindow.h"

namespace pelmora
{

class EventDynamicLibrary;
class EventInfo;
class EventItem;
class Label;

/// One timed event with the grid of its items, opened from the list of past events.
class EventWindow : public BaseWindow
{
public:
    void Initialize(std::shared_ptr<EventInfo> eventInfo);
    void RefreshLibrary();
    void OnActivate() { RefreshLibrary(); }
    void OnHidden() override;

protected:
    void Build() override;
    virtual void OnElementClicked(const std::shared_ptr<EventItem>& item);

private:
    void OnItemUnlocked();

    Ref<EventDynamicLibrary> _dynamicLibrary;
    Ref<Label> _titleText;
    std::shared_ptr<EventInfo> _eventInfo;
};

} // namespace pelmora
