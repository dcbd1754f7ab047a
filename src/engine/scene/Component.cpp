/*
 * Calls OnEnable or OnDisable only when the running state changes; running takes being created,
 * enabled and on an active node.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"

namespace pelmora
{

void Component::SetEnabled(bool enabled)
{
    if (std::exchange(_enabled, enabled) == enabled || !_node)
        return;
    _node->MarkChanged();
    _node->MarkLayoutDirty();
    RefreshRunning();
}

void Component::RefreshRunning()
{
    const bool running = _created && _enabled && _node->IsActive();
    if (std::exchange(_running, running) == running)
        return;
    // The flag stays set, so switching off and on does not list it again.
    if (running && !std::exchange(_listed, true))
        Stage::Current()._starting.push_back(this);
    Log::Contain(_node->Name(), [&] { running ? OnEnable() : OnDisable(); });
}

} // namespace pelmora
