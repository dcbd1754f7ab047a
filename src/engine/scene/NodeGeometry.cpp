/*
 * Turns anchors, pivot, position and size delta into a size and a transform, and back again. The
 * size is cached and passed down the tree when it changes; positions and transforms are worked out
 * from the chain of parents at each request. A change of size also flags the layout, while a move,
 * turn or scaling only asks for a new frame.
 */
#include "engine/scene/Node.h"

namespace pelmora
{

Node& Node::Fill(Insets margins)
{
    return SetAnchors({0, 0}, {1, 1}).SetMargins(margins);
}

Node& Node::Place(Vec2 anchor, Vec2 size, Vec2 offset)
{
    // The anchors come first, since `SetSizeDelta` records a chosen size only on an axis where
    // they meet.
    return SetAnchor(anchor).SetPivot(anchor).SetSizeDelta(size).SetPosition(offset);
}

Node& Node::DockTop(float height, Insets margins)
{
    // Both vertical anchors lie on the parent's top edge, so the bottom margin is negative. A
    // height of 40 with a top margin of 10 gives -50; `SetMargins` turns that into a delta of 40
    // and a position of -10.
    margins.bottom = -margins.top - height;
    return SetAnchors(Anchor::TopLeft, Anchor::TopRight).SetPivot(Anchor::Top).SetMargins(margins);
}

Node& Node::DockBottom(float height, Insets margins)
{
    margins.top = -margins.bottom - height;
    return SetAnchors(Anchor::BottomLeft, Anchor::BottomRight).SetPivot(Anchor::Bottom).SetMargins(margins);
}

Node& Node::DockLeft(float width, Insets margins)
{
    margins.right = -margins.left - width;
    return SetAnchors(Anchor::BottomLeft, Anchor::TopLeft).SetPivot(Anchor::Left).SetMargins(margins);
}

Node& Node::DockRight(float width, Insets margins)
{
    margins.left = -margins.right - width;
    return SetAnchors(Anchor::BottomRight, Anchor::TopRight).SetPivot(Anchor::Right).SetMargins(margins);
}

Node& Node::SetAnchors(Vec2 min, Vec2 max)
{
    if (min != _anchorMin || max != _anchorMax)
    {
        _anchorMin = min;
        _anchorMax = max;
        MarkChanged();
        RefreshSize();
    }
    return *this;
}

Node& Node::SetPivot(Vec2 pivot)
{
    if (std::exchange(_pivot, pivot) != pivot)
        MarkChanged();
    return *this;
}

Node& Node::SetPivotInPlace(Vec2 pivot)
{
    // Taken with the old pivot. `SetLocalPosition` must follow `SetPivot`, because the anchor
    // point it subtracts depends on the pivot.
    const Vec2 place = LocalTransform().Apply(LocalRect().PointAt(pivot));
    return SetPivot(pivot).SetLocalPosition(place);
}

Node& Node::SetPosition(Vec2 position)
{
    if (std::exchange(_position, position) != position)
        MarkChanged();
    return *this;
}

Node& Node::SetSizeDelta(Vec2 delta)
{
    for (int axis = 0; axis < 2; ++axis)
    {
        // A stretched axis has no size of its own. Where the anchors meet, repeating the current
        // delta leaves the choice alone, so a length set by `Arrange` does not become a chosen
        // one.
        if (_anchorMin[axis] != _anchorMax[axis])
            Choose(axis, 0);
        else if (delta[axis] != _sizeDelta[axis])
            Choose(axis, delta[axis]);
    }
    _sizeDelta = delta;
    RefreshSize();
    return *this;
}

Node& Node::SetSize(Vec2 size)
{
    return SetLength(0, size.x).SetLength(1, size.y);
}

Node& Node::SetWidth(float width)
{
    return SetLength(0, width);
}

Node& Node::SetHeight(float height)
{
    return SetLength(1, height);
}

Node& Node::SetLength(int axis, float length)
{
    Choose(axis, length);
    // In a parent 800 wide with anchors 0 and 1, a length of 300 gives a delta of -500.
    _sizeDelta[axis] = length - AnchorSpan()[axis];
    RefreshSize();
    return *this;
}

void Node::Choose(int axis, float length)
{
    if (std::exchange(_chosenSize[axis], length) != length)
        MarkLayoutDirty();
}

void Node::Arrange(int axis, float start, float length)
{
    // Anchored at the parent's left or top. `Choose` is not called, so `ChosenSize` outlasts the
    // layout.
    _anchorMin[axis] = _anchorMax[axis] = Anchor::TopLeft[axis];
    _sizeDelta[axis] = length;
    RefreshSize();

    Vec2 position = _position;
    // Y points up, so going down from the top is negative: start 10, length 40 and a pivot of 0.5
    // give -30.
    position[axis] = axis == 0 ? start + length * _pivot.x : -start - length * (1 - _pivot.y);
    SetPosition(position);
}

Insets Node::Margins() const
{
    // The reverse of `SetMargins`. Margins of 10 all round give a delta of -20 and, with a centred
    // pivot, position 0; from these, low is 10 and high is -10, whose sign is turned to count
    // inward.
    const Vec2 low = _position - _sizeDelta * _pivot;
    const Vec2 high = low + _sizeDelta;
    return {low.x, -high.y, -high.x, low.y};
}

Node& Node::SetMargins(Insets margins)
{
    const Vec2 delta = -margins.Total();
    return SetSizeDelta(delta).SetPosition(Vec2{margins.left, margins.bottom} + delta * _pivot);
}

Node& Node::SetScale(Vec2 scale)
{
    if (std::exchange(_scale, scale) != scale)
        MarkChanged();
    return *this;
}

Node& Node::SetRotation(float degrees)
{
    if (std::exchange(_rotation, degrees) != degrees)
        MarkChanged();
    return *this;
}

Vec2 Node::AnchorSpan() const
{
    // A root has no span, so its size is its size delta.
    return _parent ? _parent->_size * (_anchorMax - _anchorMin) : Vec2{};
}

Vec2 Node::AnchorPoint() const
{
    return _parent ? _parent->LocalRect().PointAt(_anchorMin + (_anchorMax - _anchorMin) * _pivot) : Vec2{};
}

void Node::RefreshSize()
{
    const Vec2 size = AnchorSpan() + _sizeDelta;
    // The children's sizes depend on this one, so if it is unchanged the subtree needs no visit.
    if (std::exchange(_size, size) == size)
        return;
    MarkChanged();
    MarkLayoutDirty();
    if (!_components.empty())
        QueueResized();
    for (const auto& child : _children)
        child->RefreshSize();
}

Vec2 Node::LocalPosition() const
{
    return AnchorPoint() + _position;
}

Node& Node::SetLocalPosition(Vec2 position)
{
    return SetPosition(position - AnchorPoint());
}

Node& Node::SetWorldPosition(Vec2 position)
{
    return SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Transform Node::WorldTransform() const
{
    return _parent ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
}

bool Node::ContainsWorldPoint(Vec2 point) const
{
    const Transform world = WorldTransform();
    // A node scaled to zero has no inverse and contains no point.
    return world.IsInvertible() && LocalRect().Contains(world.Inverse().Apply(point));
}

} // namespace pelmora
