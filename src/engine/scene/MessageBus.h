#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Container.h"

#include <map>

namespace pelmora
{

/// Carries app-wide messages between classes that do not know each other. A message is any plain struct;
/// delivery is immediate, and a message without subscribers is no mistake.
class MessageBus
{
public:
    /// The event of one message type, to subscribe to or to leave.
    template <class Message>
    Event<const Message&>& On()
    {
        std::shared_ptr<void>& event = _events[&detail::TypeTag<Message>];
        if (!event)
            event = std::make_shared<Event<const Message&>>();
        return *static_cast<Event<const Message&>*>(event.get());
    }

    template <class Message>
    void Fire(const Message& message = {})
    {
        On<Message>().Raise(message);
    }

private:
    std::map<const void*, std::shared_ptr<void>> _events;
};

} // namespace pelmora
