#pragma once

#include "engine/canvas/layout/Extent.h"

namespace pelmora
{

/// Places and sizes the active children of its node, one axis at a time. It anchors them to the top left corner;
/// their pivots, scales and rotations stay their own.
class LayoutGroup : public LayoutComponent
{
public:
    /// Whether a group on the node's parent decides its place and size.
    static bool Holds(const Node& node);

    /// The room that the children need.
    virtual Extent Measure(int axis) const = 0;
    virtual void Arrange(int axis) = 0;

protected:
    /// In the order in which they are placed.
    virtual std::vector<Node*> Members() const;

    /// Where something starts, from the left or the top, when `spare` room is left inside the padding.
    static float AlignedStart(int axis, Insets padding, Vec2 align, float spare);
};

} // namespace pelmora
