/*
 * Decides which children a group places and where they start. `Holds` and this `Members` share one
 * test, so a child and its group agree on whether it is placed.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include "engine/canvas/layout/LayoutItem.h"

namespace pelmora
{
namespace
{

bool TakesPart(const Node& node)
{
    const auto* item = EnabledOn<LayoutItem>(node);
    return node.IsActiveSelf() && !(item && item->IsIgnored());
}

} // namespace

bool LayoutGroup::Holds(const Node& node)
{
    return node.Parent() && EnabledOn<LayoutGroup>(*node.Parent()) && TakesPart(node);
}

std::vector<Node*> LayoutGroup::Members() const
{
    std::vector<Node*> members;
    for (const auto& child : GetNode().Children())
    {
        if (TakesPart(*child))
            members.push_back(child.get());
    }
    return members;
}

float LayoutGroup::AlignedStart(int axis, Insets padding, Vec2 align, float spare)
{
    // Vertical alignment counts from the bottom: with 100 to spare, `align.y` 1 starts right at
    // the top padding and 0.25 starts 75 below it.
    return axis == 0 ? padding.left + spare * align.x : padding.top + spare * (1 - align.y);
}

} // namespace pelmora
