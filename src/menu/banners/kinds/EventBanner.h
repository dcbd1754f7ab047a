#pragma once

#include "engine/scene/Container.h"
#include "engine/scene/Node.h"

#include <memory>

namespace pelmora
{

class EventInfo;
class Label;
class MainTimer;
class PreviewLoader;

/// An event's title, picture, progress and time left.
class EventBanner : public Component
{
public:
    static constexpr char TIME_LEFT_FORMAT_KEY[] = "events_banner_time_left_format";

    Event<> OnTimeOver;

    virtual void Initialize(std::shared_ptr<EventInfo> event);
    /// Hides it without an event, and shows it filled with one, in time for the frame that first shows it.
    virtual void UpdateView();
    virtual void UpdateTimeLeft();
    /// The time left is kept up to date from here until `OnDeactivate`, which also forgets the event.
    virtual void OnActivate();
    virtual void OnDeactivate();

protected:
    void OnCreated() override;

    std::shared_ptr<EventInfo> _currentEvent;

private:
    Inject<MainTimer> _mainTimer;
    Ref<Label> _title;
    Ref<Label> _timeLeft;
    Ref<PreviewLoader> _preview;
    Ref<Label> _progress;
    Ref<Node> _progressSlider;
};

} // namespace pelmora
