/*
 * Scrolls a content node by writing its position. While a pointer drags, the content follows it
 * and a velocity tracker is fed, whose speed becomes a fling on release. At other times the late
 * update lets wheel distance, friction and the end spring carry the content. Unless movement is
 * unrestricted, both work against a range reckoned afresh from the present geometry. The late
 * update then reports what has changed.
 */
#include "engine/canvas/input/ScrollView.h"

#include "engine/canvas/graphics/Mask.h"
#include "engine/core/Time.h"

namespace pelmora
{
namespace
{

// Speeds are in units a second, and rates are those of an exponential decay.
constexpr float MaxSpeed = 14000;
constexpr float RestSpeed = 12;
/// A press on content that moves faster than this is meant to stop it.
constexpr float CatchSpeed = 160;
// A fling covers about its speed divided by this: 1100 units a second coasts for some 500 units.
constexpr float FrictionRate = 2.2f;
constexpr float SpringRate = 14;
constexpr float WheelRate = 16;
constexpr float WheelStep = 260;
constexpr float RestDistance = 0.2f;
/// How much of a pull past the end is followed at first.
constexpr float RubberBandGive = 0.55f;

/// How far the content follows a pull past its end; never as far as the view is long.
float Stretch(float pull, float viewLength)
{
    return pull * RubberBandGive * viewLength / (viewLength + RubberBandGive * std::abs(pull));
}

// The inverse of `Stretch`: in a view of 500, a pull of 100 shows as about 49.5, and 49.5 gives
// back 100. The floor of 1 keeps the divisor positive when content lies a whole view length or
// more past its end.
float PullFor(float stretch, float viewLength)
{
    return stretch * viewLength / (RubberBandGive * std::max(viewLength - std::abs(stretch), 1.0f));
}

/// Steps a critically damped spring exactly, so that it behaves alike at any frame rate.
float Spring(float offset, float& velocity, float seconds)
{
    const float decay = std::exp(-SpringRate * seconds);
    const float slope = velocity + SpringRate * offset;
    const float next = (offset + slope * seconds) * decay;
    velocity = (velocity - SpringRate * slope * seconds) * decay;
    if (std::abs(next) > RestDistance || std::abs(velocity) > RestSpeed)
        return next;
    // Landing on exactly 0 puts the content on its edge, so that `Drifted` stops calling the
    // spring.
    velocity = 0;
    return 0;
}

/// The distance covered in this frame by something that friction slows.
float Coast(float& velocity, float seconds)
{
    const float before = velocity;
    velocity *= std::exp(-FrictionRate * seconds);
    // This is the integral of the decaying speed, so the distance does not depend on the frame
    // rate.
    const float distance = (before - velocity) / FrictionRate;
    if (std::abs(velocity) < RestSpeed)
        velocity = 0;
    return distance;
}

/// Takes this frame's share of the distance that is left.
float Glide(float& remaining, float seconds)
{
    // The last bit is taken whole, as a share of it would never bring `remaining` to 0.
    const float share = std::abs(remaining) < RestDistance ? 1 : 1 - std::exp(-WheelRate * seconds);
    const float distance = remaining * share;
    remaining -= distance;
    return distance;
}

} // namespace

Node& ScrollView::Content() const
{
    return *_content;
}

ScrollView& ScrollView::SetContent(Node& content)
{
    _content = content;
    return *this;
}

Node& ScrollView::Viewport() const
{
    return _viewport ? *_viewport : GetNode();
}

ScrollView& ScrollView::SetViewport(Node& viewport)
{
    _viewport = viewport;
    return *this;
}

Vec2 ScrollView::NormalizedPosition() const
{
    Vec2 normalized;
    for (int axis = 0; _content && axis < 2; ++axis)
    {
        const Range range = RangeOf(axis);
        // Content that fits shows its start: the left and the top.
        normalized[axis] = range.max - range.min > RestDistance
                               ? (range.max - _content->Position()[axis]) / (range.max - range.min)
                               : static_cast<float>(axis);
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 normalized)
{
    StopMovement();
    Vec2 position = Content().Position();
    for (int axis = 0; axis < 2; ++axis)
    {
        const Range range = RangeOf(axis);
        if (Scrolls(axis))
            position[axis] = Lerp(range.max, range.min, normalized[axis]);
    }
    Content().SetPosition(position);
}

void ScrollView::StopMovement()
{
    _velocity = {};
    _wheelDistance = {};
    // Samples of an earlier drag must not count in the speed of the next release.
    _tracker.Reset();
}

bool ScrollView::WantsDrag(Vec2 direction) const
{
    return Scrolls(std::abs(direction.x) > std::abs(direction.y) ? 0 : 1);
}

bool ScrollView::OnHold(const Pointer&)
{
    if (IsDragging())
        return true;
    // Read before the stop clears it. Wheel motion does not count, as it is kept in
    // `_wheelDistance`.
    const bool wasMoving = _velocity.Length() > CatchSpeed;
    StopMovement();
    return wasMoving;
}

void ScrollView::OnBeginDrag(const Pointer& pointer)
{
    if (IsDragging() || !_content)
        return;
    StopMovement();
    _dragPointer = pointer.id;
}

void ScrollView::OnDrag(const Pointer& pointer)
{
    if (_dragPointer != pointer.id || !_content)
        return;

    // Positions are in the parent's space: under a parent scaled by 2, a move of 10 in world space
    // is one of 5 here.
    Vec2 distance = _content->Parent()->WorldTransform().Inverse().ApplyToVector(pointer.delta);
    Vec2 position = _content->Position();
    for (int axis = 0; axis < 2; ++axis)
    {
        if (Scrolls(axis))
            position[axis] = Dragged(axis, position[axis], distance[axis]);
    }
    // Tracks how far the content moves, not the finger, so that pulling against a clamped end
    // builds up no speed. It must come before `SetPosition`, which would leave no difference to
    // measure.
    _tracker.Add(position - _content->Position());
    _content->SetPosition(position);
}

void ScrollView::OnEndDrag(const Pointer& pointer)
{
    if (_dragPointer != pointer.id)
        return;
    _dragPointer.reset();
    _velocity = _settings.inertia ? _tracker.Velocity() : Vec2{};
    if (_velocity.Length() > MaxSpeed)
        _velocity = _velocity * (MaxSpeed / _velocity.Length());
}

void ScrollView::OnWheel(const Pointer&, Vec2 steps)
{
    if (IsDragging())
        return;
    // Most mice have one wheel, which then serves a row as well.
    if (!_settings.vertical)
        steps = {steps.x - steps.y, 0};
    _velocity = {};
    // Notches add up here and `Drifted` spends them over the next frames. One notch away from the
    // user lowers the content by 260.
    _wheelDistance -= steps * WheelStep;
}

void ScrollView::LateUpdate()
{
    if (!_content)
        return;

    if (!IsDragging())
    {
        Vec2 position = _content->Position();
        for (int axis = 0; axis < 2; ++axis)
        {
            if (Scrolls(axis))
                position[axis] = Drifted(axis, position[axis], Time::Delta());
        }
        if (position != _content->Position())
            _content->SetPosition(position);
    }
    ReportMovement();
}

void ScrollView::OnDisable()
{
    // Later events of a finger that is still down no longer match, so they move nothing.
    _dragPointer.reset();
    StopMovement();
}

ScrollView::Range ScrollView::RangeOf(int axis) const
{
    const Node& parent = *_content->Parent();
    const Node& viewport = Viewport();
    const Transform viewToParent =
        &parent == &viewport ? Transform() : parent.WorldTransform().Inverse() * viewport.WorldTransform();
    const Rect view = viewToParent.Bounds(viewport.LocalRect());

    // Reckoned from the anchors alone, so that rounding never makes the range move with the content.
    const Vec2 pivot = _content->Pivot();
    const Vec2 anchor = _content->AnchorMin() + (_content->AnchorMax() - _content->AnchorMin()) * pivot;
    const float viewStart = view.Min()[axis] - parent.LocalRect().PointAt(anchor)[axis];
    const float viewLength = std::max(view.Size()[axis], 1.0f);
    // Content shorter than the view counts as equally long, which makes min and max the same: the
    // one place its pivot gives it.
    const float length = std::max(_content->Size()[axis] * std::abs(_content->Scale()[axis]), viewLength);
    // At max the content's left or bottom edge meets the view's. With a view of 500 that starts at
    // -250, content of 1200 and a pivot of 1, max is 950 and min is 250.
    const float max = viewStart + length * pivot[axis];
    return {max - (length - viewLength), max, viewLength};
}

float ScrollView::Dragged(int axis, float position, float distance) const
{
    if (_settings.movement == Movement::Unrestricted)
        return position + distance;
    const Range range = RangeOf(axis);
    if (_settings.movement == Movement::Clamped)
        return range.Clamp(position + distance);

    // Undoes the resistance, adds the finger's move and applies the resistance anew, so that
    // pulling out and back retraces one path. In a view of 500, content 49.5 past its end stands
    // for a pull of 100, and moving back by 100 returns it to the edge.
    const float edge = range.Clamp(position);
    const float pulledTo = edge + PullFor(position - edge, range.viewLength) + distance;
    return range.Clamp(pulledTo) + Stretch(pulledTo - range.Clamp(pulledTo), range.viewLength);
}

float ScrollView::Drifted(int axis, float position, float seconds)
{
    float& velocity = _velocity[axis];
    float& wheelDistance = _wheelDistance[axis];
    if (_settings.movement == Movement::Unrestricted)
        return position + Glide(wheelDistance, seconds) + Coast(velocity, seconds);

    const Range range = RangeOf(axis);
    const float edge = range.Clamp(position);
    // Past an end the spring takes over whatever speed a fling still has, and wheel distance
    // waits.
    if (_settings.movement == Movement::Elastic && position != edge)
        return edge + Spring(position - edge, velocity, seconds);

    if (wheelDistance != 0)
    {
        // Drops what would lead past the end: 50 units before it, a notch of 260 is cut to 50.
        wheelDistance = std::clamp(wheelDistance, range.min - edge, range.max - edge);
        return range.Clamp(edge + Glide(wheelDistance, seconds));
    }

    const float next = position + Coast(velocity, seconds);
    // Elastic content may overshoot here; the spring picks it up in the next frame.
    if (_settings.movement == Movement::Elastic || next == range.Clamp(next))
        return next;
    velocity = 0;
    return range.Clamp(next);
}

void ScrollView::ReportMovement()
{
    const std::pair now(_content->Position(), NormalizedPosition());
    // Both values are compared because a resize can change the normalized position alone. Nothing
    // is stored before the first call, so that one reports.
    if (std::exchange(_reported, now) == now)
        return;
    FadeEdges();
    OnValueChanged.Raise(now.second);
}

void ScrollView::FadeEdges() const
{
    Mask* mask = _settings.edgeFade > 0 ? Viewport().Get<Mask>() : nullptr;
    if (!mask)
        return;
    // The content rests at the range's top end while it shows its left or bottom edge.
    std::array<Vec2, 2> beyond{};
    for (int axis = 0; axis < 2; ++axis)
    {
        if (!Scrolls(axis))
            continue;
        const Range range = RangeOf(axis);
        const float position = _content->Position()[axis];
        // A fade is as long as the hidden content, up to the limit: with an `edgeFade` of 40, 15
        // units beyond give 15 and 100 give 40.
        beyond[axis] = {std::clamp(range.max - position, 0.0f, _settings.edgeFade),
                        std::clamp(position - range.min, 0.0f, _settings.edgeFade)};
    }
    mask->SetFade({.left = beyond[0].x, .top = beyond[1].y, .right = beyond[0].y, .bottom = beyond[1].x});
}

} // namespace pelmora
