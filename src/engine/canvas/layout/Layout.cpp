#include "engine/canvas/layout/Layout.h"

namespace pelmora::Layout
{
namespace
{

/// A width that follows from a height takes another round; a few are enough for any nesting that settles at all.
constexpr int MaxRounds = 4;

bool NeedsLayout(const Node& node)
{
    return node.IsActiveSelf() && node.IsLayoutDirty();
}

/// Returns whether something found that its width has to be worked out again.
bool LayOutAxis(Node& node, int axis)
{
    const bool isHeld = LayoutGroup::Holds(node);
    if (auto* fitter = EnabledOn<SizeFitter>(node); fitter && !isHeld)
        fitter->Fit(axis);

    bool unsettled = false;
    if (auto* fitter = EnabledOn<AspectFitter>(node))
        unsettled = fitter->Fit(axis, isHeld);
    if (auto* group = EnabledOn<LayoutGroup>(node))
        group->Arrange(axis);

    for (const auto& child : node.Children())
    {
        if (NeedsLayout(*child))
            unsettled |= LayOutAxis(*child, axis);
    }
    return unsettled;
}

void MarkClean(Node& node)
{
    node.ClearLayoutDirty();
    for (const auto& child : node.Children())
    {
        if (NeedsLayout(*child))
            MarkClean(*child);
    }
}

} // namespace

void Refresh(Node& root)
{
    Node* top = &root;
    while (LayoutGroup::Holds(*top))
        top = top->Parent();
    if (!top->IsLayoutDirty())
        return;

    bool unsettled = true;
    for (int round = 0; unsettled && round < MaxRounds; ++round)
    {
        LayOutAxis(*top, 0);
        unsettled = LayOutAxis(*top, 1);
    }
    MarkClean(*top);
}

} // namespace pelmora::Layout
