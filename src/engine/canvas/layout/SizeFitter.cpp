/*
 * Sizes a node to its own content: `Measure` limits what the content asks for, and `Fit` writes
 * the preferred size to the node on the axes it controls.
 */
#include "engine/canvas/layout/SizeFitter.h"

namespace pelmora
{

SizeFitter& SizeFitter::SetLimits(Vec2 min, Vec2 max)
{
    _min = min;
    _max = max;
    GetNode().MarkLayoutDirty();
    return *this;
}

Extent SizeFitter::Measure(int axis) const
{
    const Extent content = Extent::OfContent(GetNode(), axis);
    if (content.kind == Extent::Kind::Open)
        return content;
    // The maximum is applied last and wins: with a minimum of 50 and a maximum of 40, a size of 10
    // becomes 40.
    const auto limited = [&](float size) { return std::min(std::max(size, _min[axis]), _max[axis]); };
    return {Extent::Kind::Fitted, limited(content.preferred), limited(content.minimum)};
}

void SizeFitter::Fit(int axis)
{
    const Extent extent = Controls(axis) ? Measure(axis) : Extent();
    if (extent.kind == Extent::Kind::Open)
        return;
    if (axis == 0)
        GetNode().SetWidth(extent.preferred);
    else
        GetNode().SetHeight(extent.preferred);
}

} // namespace pelmora
