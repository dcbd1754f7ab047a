#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace pelmora
{

class Node;

/// A behaviour or a look attached to a node, which owns it. Settings come in through the constructor;
/// the node is there from `OnCreated` on. Routines started on a component stop when its node is deactivated.
class Component : public virtual Object, public RoutineRunner
{
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *_node; }

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    /// Enabled, on a node that is active with all of its parents.
    bool IsActiveAndEnabled() const { return _running; }

protected:
    /// At once when it is added, active or not. The place to build children.
    virtual void OnCreated() {}
    /// Once, before its first update.
    virtual void OnStart() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Every frame. An override must not call this version, which takes the component off the update list.
    virtual void Update() { _updates = false; }
    /// Every frame after routines and tweens. As with `Update`, an override must not call this version.
    virtual void LateUpdate() { _lateUpdates = false; }
    /// During layout, when the node's size has changed; for an inactive node, once it is active again.
    virtual void OnResized() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Stage;

    void RefreshRunning();
    void Expire() { EndLife(); }

    Node* _node = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _listed = false;
    bool _updates = true;
    bool _lateUpdates = true;
};

} // namespace pelmora
