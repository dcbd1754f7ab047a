/*
 * Measures and places equal cells row by row, deriving both from the same cell size and span so
 * that they agree.
 */
#include "engine/canvas/layout/GridLayout.h"

namespace pelmora
{

GridLayout& GridLayout::SetSettings(GridSettings settings)
{
    _settings = settings;
    GetNode().MarkLayoutDirty();
    return *this;
}

Extent GridLayout::Measure(int axis) const
{
    // Such cells take their width from the node, so the grid has no width of its own to ask for.
    if (axis == 0 && _settings.cellSize.x <= 0)
        return {};
    const float size = Span(axis) + _settings.padding.Total()[axis];
    return {Extent::Kind::Content, size, size};
}

void GridLayout::Arrange(int axis)
{
    const float cell = CellSize()[axis];
    const float spare = GetNode().Size()[axis] - _settings.padding.Total()[axis] - Span(axis);
    const float start = AlignedStart(axis, _settings.padding, _settings.align, spare);

    int index = 0;
    for (Node* member : Members())
    {
        // With 3 columns, index 5 lands in column 2 of row 1.
        const int place = axis == 0 ? index % Columns() : index / Columns();
        member->Arrange(axis, start + static_cast<float>(place) * (cell + _settings.spacing[axis]), cell);
        ++index;
    }
}

Vec2 GridLayout::CellSize() const
{
    const auto columns = static_cast<float>(Columns());
    // A node 340 wide with 20 of padding, 3 columns and gaps of 10 leaves 300, or 100 for each
    // cell.
    const float room = GetNode().Width() - _settings.padding.Total().x - _settings.spacing.x * (columns - 1);
    const float width = _settings.cellSize.x > 0 ? _settings.cellSize.x : std::max(room / columns, 0.0f);
    return {width, _settings.cellSize.y > 0 ? _settings.cellSize.y : width * _settings.cellAspect};
}

float GridLayout::Span(int axis) const
{
    // Rounds up to whole rows: 7 members in 3 columns make 3. Without members there are no rows,
    // and the height is 0 rather than minus one gap.
    const int count = axis == 0 ? Columns() : (static_cast<int>(Members().size()) + Columns() - 1) / Columns();
    const float gap = _settings.spacing[axis];
    return count > 0 ? static_cast<float>(count) * (CellSize()[axis] + gap) - gap : 0;
}

} // namespace pelmora
