#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

/// Tells the banner and safe areas under a root canvas when its size or the screen's measures change.
class CanvasListener : public Component
{
public:
    Event<> OnChanged;

    /// The listener of the root canvas above `node`, added if there is none; null outside a canvas.
    static CanvasListener* Above(Node& node);

protected:
    void OnCreated() override;
    void OnResized() override { OnChanged.Raise(); }
};

} // namespace pelmora
