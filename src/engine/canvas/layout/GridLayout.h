#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace pelmora
{

struct GridSettings
{
    int columns = 1;
    /// A width of 0 shares the node's among the columns; a height of 0 is the width times `cellAspect`.
    Vec2 cellSize;
    float cellAspect = 1;
    Vec2 spacing;
    Insets padding;
    Vec2 align = Anchor::Top;
};

/// Puts the active children of its node in rows of equal cells.
class GridLayout : public LayoutGroup
{
public:
    explicit GridLayout(GridSettings settings) : _settings(settings) {}

    const GridSettings& Settings() const { return _settings; }
    GridLayout& SetSettings(GridSettings settings);

    Extent Measure(int axis) const override;
    void Arrange(int axis) override;

private:
    int Columns() const { return std::max(_settings.columns, 1); }
    Vec2 CellSize() const;
    /// Of all the cells and the gaps between them.
    float Span(int axis) const;

    GridSettings _settings;
};

} // namespace pelmora
