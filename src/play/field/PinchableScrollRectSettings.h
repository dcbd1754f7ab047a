#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <array>

namespace pelmora
{

class Canvas;

/// The parts that the `PinchableScrollRect` on its node works on. Of each two, the top picture's comes first.
struct PinchableScrollRectSettings : Component
{
    /// The view is refitted only while this is enabled.
    Ref<Canvas> MainCanvas;
    /// Shown while the pictures are not magnified.
    Ref<Node> ZoomInIndicator;
    std::array<Ref<Node>, 2> Contents;
    std::array<Ref<Node>, 2> Viewports;
};

} // namespace pelmora
