/*
 * Derives one side of a node from the other, or both from the parent, and reports when a width no
 * longer matched so that layout can run another round.
 */
#include "engine/canvas/layout/AspectFitter.h"

namespace pelmora
{

AspectFitter& AspectFitter::SetAspect(float aspect)
{
    if (std::exchange(_aspect, aspect) != aspect)
        GetNode().MarkLayoutDirty();
    return *this;
}

bool AspectFitter::Controls(int axis) const
{
    return _mode == (axis == 0 ? Mode::HeightControlsWidth : Mode::WidthControlsHeight);
}

float AspectFitter::SizeAlong(int axis) const
{
    const Node& node = GetNode();
    float width = _mode == Mode::HeightControlsWidth ? node.Height() * Aspect() : node.Width();
    if (FollowsParent())
    {
        const Vec2 room = node.Parent()->Size();
        const float byHeight = room.y * Aspect();
        // In a parent of 400 by 300 with an aspect of 2, `byHeight` is 600: fitting gives 400 by
        // 200, enveloping 600 by 300.
        width = _mode == Mode::FitInParent ? std::min(room.x, byHeight) : std::max(room.x, byHeight);
    }
    return axis == 0 ? width : width / Aspect();
}

bool AspectFitter::Fit(int axis, bool isHeld)
{
    Node& node = GetNode();
    if (FollowsParent() && (isHeld || !node.Parent()))
        return false;

    // Taken before resizing, which would hide the mismatch. A held node is left alone, but its
    // layout still has to learn of it.
    const bool wasWrong = std::abs(node.Width() - SizeAlong(0)) > 0.01f;
    if (isHeld)
        return wasWrong;

    // Anchored to the whole parent, it is resized, and so laid out again, whenever the parent is.
    if (FollowsParent())
        node.SetAnchors(Anchor::BottomLeft, Anchor::TopRight).SetPosition({}).SetSize({SizeAlong(0), SizeAlong(1)});
    else if (Controls(0))
        node.SetWidth(SizeAlong(0));
    else if (axis == 1)
        node.SetHeight(SizeAlong(1));
    return wasWrong;
}

} // namespace pelmora
