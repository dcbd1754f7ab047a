/*
 * Works out what a node asks for by trying sources from the most explicit to its content, with
 * flex settled last.
 */
#include "engine/canvas/layout/Extent.h"

#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/layout/Layout.h"

namespace pelmora
{
namespace
{

Extent OwnExtent(const Node& node, int axis, bool keepsChosenSize)
{
    if (const auto* fitter = EnabledOn<AspectFitter>(node); fitter && fitter->Controls(axis))
        return Extent::Exactly(fitter->SizeAlong(axis));
    if (const auto* fitter = EnabledOn<SizeFitter>(node); fitter && fitter->Controls(axis))
        return fitter->Measure(axis);
    // A size of 0 counts as not chosen. A `LayoutItem` that overrides this axis also rules the
    // chosen size out.
    if (keepsChosenSize && node.ChosenSize()[axis] > 0)
        return Extent::Exactly(node.ChosenSize()[axis]);
    return Extent::OfContent(node, axis);
}

} // namespace

Extent Extent::Of(const Node& node, int axis)
{
    const auto* item = EnabledOn<LayoutItem>(node);
    const std::optional<float> fixed = item ? item->SizeAlong(axis) : std::nullopt;
    Extent extent = fixed ? Exactly(*fixed) : OwnExtent(node, axis, !item || !item->Overrides(axis));
    // Without a flex of its own, an open node takes a share of 1 and others take none.
    extent.flex = item && item->Flex() ? *item->Flex() : extent.kind == Kind::Open ? 1 : 0;
    return extent;
}

Extent Extent::OfContent(const Node& node, int axis)
{
    if (const auto* group = EnabledOn<LayoutGroup>(node))
        return group->Measure(axis);
    if (const auto* label = node.Get<Label>())
    {
        // Text wraps, so its height is asked for at the width the node already has.
        const Vec2 size = label->PreferredSize(axis == 0 ? std::nullopt : std::optional(node.Width()));
        return {Kind::Content, std::ceil(size[axis])};
    }
    return {};
}

} // namespace pelmora
