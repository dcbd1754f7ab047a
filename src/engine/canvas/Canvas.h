#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

/// Nodes are drawn, and take input, only under an enabled canvas. Canvases are drawn by their sorting order, lowest
/// first. A nested canvas without an order of its own is drawn in its place in the tree.
class Canvas : public Component
{
public:
    /// Makes this a root canvas: its node is scaled to the window so that at least `referenceSize` units show.
    Canvas& ExpandFrom(Vec2 referenceSize);
    /// The root canvas's pixels for one unit.
    float ScaleFactor() const;

    int SortingOrder() const;
    Canvas& SetSortingOrder(int order);
};

} // namespace pelmora
