/*
 * Subscribes to the stage's events on creation and fires each one on as a typed message, so
 * listeners need to know only the bus.
 */
#include "app/ApplicationPauseExecute.h"

#include "engine/scene/MessageBus.h"
#include "engine/scene/Stage.h"
#include "foundation/AppMessages.h"

namespace pelmora
{

void ApplicationPauseExecute::OnCreated()
{
    Stage::Current().OnPause.Subscribe(this, &ApplicationPauseExecute::OnApplicationPause);
    Stage::Current().OnFocus.Subscribe(this, &ApplicationPauseExecute::OnApplicationFocus);
}

void ApplicationPauseExecute::OnApplicationPause(bool paused)
{
    if (paused)
        _signalBus->Fire<ApplicationPause>();
    else
        _signalBus->Fire<ApplicationUnpause>();
}

// Both directions share one message type, unlike a pause, so listeners must read the flag.
void ApplicationPauseExecute::OnApplicationFocus(bool hasFocus)
{
    _signalBus->Fire(ApplicationFocus{hasFocus});
}

} // namespace pelmora
