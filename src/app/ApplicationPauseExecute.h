#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Container.h"

namespace pelmora
{

class MessageBus;

/// Puts the app's pauses and changes of focus on the message bus.
class ApplicationPauseExecute : public Component
{
protected:
    void OnCreated() override;

private:
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool hasFocus);

    Inject<MessageBus> _signalBus;
};

} // namespace pelmora
