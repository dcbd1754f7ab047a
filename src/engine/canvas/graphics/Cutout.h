#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace pelmora
{

/// A plain veil over its node, with a soft-edged clear hole wherever each hole node is.
class Cutout : public Graphic
{
public:
    explicit Cutout(Color color);

    /// Without a corner radius the hole is an ellipse. An inactive node makes no hole.
    Cutout& AddHole(Node& hole, float cornerRadius = -1);
};

} // namespace pelmora
