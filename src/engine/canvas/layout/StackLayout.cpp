/*
 * Measures a stack and places its children, with different rules along and across its axis.
 * `Measure` adds up the children along the axis, takes the largest across it, and then adds
 * padding and gaps. `Arrange` works from the node's present size, so that size must be settled on
 * the same axis first. Along the axis, spare room is shared out by flex and missing room is taken
 * from the longest children; across it, the size of a child does not depend on its siblings.
 */
#include "engine/canvas/layout/StackLayout.h"

#include <numeric>

namespace pelmora
{
namespace
{

/// Less than this is rounding, not a want of room.
constexpr float Tolerance = 0.01f;

float Sum(const std::vector<float>& sizes)
{
    return std::accumulate(sizes.begin(), sizes.end(), 0.0f);
}

/// The sizes when nothing that can give way is longer than `cap`.
std::vector<float> Capped(const std::vector<Extent>& extents, float cap)
{
    std::vector<float> sizes;
    // The cap comes on top of the minimum: at a cap of 30, a child with minimum 20 and preferred
    // size 100 gets 50, while one that prefers 40 keeps its 40.
    for (const Extent& extent : extents)
        sizes.push_back(std::min(extent.preferred, extent.minimum + cap));
    return sizes;
}

/// The longest give way first, so that a long title does not squeeze the short value beside it.
std::vector<float> Squeeze(const std::vector<Extent>& extents, float room)
{
    // Halves the range between a cap that fits and one that overflows. For preferred sizes 100 and
    // 30 without minimums in a room of 90, it closes in on 60, which gives 60 and 30. When even
    // the minimums do not fit, `fits` stays 0 and the result is longer than the room.
    float fits = 0;
    float overflows = std::max(room, 0.0f);
    for (int halving = 0; halving < 24; ++halving)
    {
        const float cap = (fits + overflows) / 2;
        (Sum(Capped(extents, cap)) > room ? overflows : fits) = cap;
    }
    return Capped(extents, fits);
}

std::vector<float> Share(const std::vector<Extent>& extents, float room)
{
    std::vector<float> sizes;
    float flex = 0;
    for (const Extent& extent : extents)
    {
        sizes.push_back(extent.preferred);
        flex += extent.flex;
    }

    const float spare = room - Sum(sizes);
    if (spare < -Tolerance)
        return Squeeze(extents, room);
    // Preferred sizes of 50 and 50 in a room of 160, with flex 1 and 2, become 70 and 90. Without
    // any flex the division is never reached, and the spare room is left for the caller to align.
    for (size_t i = 0; flex > 0 && spare > 0 && i < sizes.size(); ++i)
        sizes[i] += spare * extents[i].flex / flex;
    return sizes;
}

} // namespace

StackLayout& StackLayout::SetSpacing(float spacing)
{
    if (std::exchange(_settings.spacing, spacing) != spacing)
        GetNode().MarkLayoutDirty();
    return *this;
}

StackLayout& StackLayout::SetPadding(Insets padding)
{
    if (std::exchange(_settings.padding, padding) != padding)
        GetNode().MarkLayoutDirty();
    return *this;
}

Extent StackLayout::Measure(int axis) const
{
    const std::vector<Node*> members = Members();
    const auto combine = [&](float a, float b) { return axis == _axis ? a + b : std::max(a, b); };

    Extent total{Extent::Kind::Content};
    for (const Node* member : members)
    {
        const Extent extent = Extent::Of(*member, axis);
        total.preferred = combine(total.preferred, extent.preferred);
        total.minimum = combine(total.minimum, extent.minimum);
    }

    const float frame = _settings.padding.Total()[axis] + (axis == _axis ? Gaps(members.size()) : 0);
    total.preferred += frame;
    total.minimum += frame;
    return total;
}

void StackLayout::Arrange(int axis)
{
    const float room = GetNode().Size()[axis] - _settings.padding.Total()[axis];
    // Along the axis, negative room is passed on, since `Squeeze` copes with it. Across, it is cut
    // to zero, because a child that fills takes the room as its size.
    if (axis == _axis)
        ArrangeAlong(room);
    else
        ArrangeAcross(std::max(room, 0.0f));
}

void StackLayout::ArrangeAlong(float room)
{
    const std::vector<Node*> members = Members();
    std::vector<Extent> extents;
    for (const Node* member : members)
    {
        // A fixed size with flex may shrink to nothing. Only this local copy loses its minimum;
        // `Measure` still counts it.
        Extent& extent = extents.emplace_back(Extent::Of(*member, _axis));
        if (extent.flex > 0 && extent.kind == Extent::Kind::Fixed)
            extent.minimum = 0;
    }

    room -= Gaps(members.size());
    const std::vector<float> sizes = Share(extents, room);
    // The rest may be negative: 40 too little at an alignment of 0.5 moves the start back by 20,
    // so the children stick out equally at both ends.
    float start = AlignedStart(_axis, _settings.padding, _settings.align, room - Sum(sizes));
    for (size_t i = 0; i < members.size(); ++i)
    {
        members[i]->Arrange(_axis, start, sizes[i]);
        start += sizes[i] + _settings.spacing;
    }
}

void StackLayout::ArrangeAcross(float room)
{
    const int axis = 1 - _axis;
    for (Node* member : Members())
    {
        const Extent extent = Extent::Of(*member, axis);
        const bool fills =
            extent.kind == Extent::Kind::Open || (extent.kind == Extent::Kind::Content && _settings.stretch);
        // A child that does not fill is cut to the room, but not below its minimum: preferred 120
        // with minimum 80 gives 100 in a room of 100, and 80 in a room of 50.
        const float size = fills ? room : std::min(extent.preferred, std::max(room, extent.minimum));
        member->Arrange(axis, AlignedStart(axis, _settings.padding, _settings.align, room - size), size);
    }
}

float StackLayout::Gaps(size_t count) const
{
    // The test also guards zero children, where the unsigned `count - 1` would wrap round to a
    // huge number.
    return count > 1 ? _settings.spacing * static_cast<float>(count - 1) : 0;
}

} // namespace pelmora
