#pragma once

#include "ui/lists/AScrollSwapper.h"

namespace pelmora
{

/// The tracker of a sideways list, whose content starts at the left of its viewport. Its position falls as it scrolls.
class HorizontalDynamicScrollSwapper : public AScrollSwapper
{
public:
    void Initialize(int cellCount, float cellSpacing, int poolCells, int currentCell, float leftOffset,
                    float rightOffset, float cellWidth);

    float GridPosition() const override { return _scroll->Content().Position().x; }
    float MaxGridPosition() const override { return _fullWidth - _viewportWidth; }
    void MoveToStart() override;
    void Scrolled() override;

protected:
    void OnDimensionsViewportChange(const Node& viewport) override { _viewportWidth = viewport.Width(); }

private:
    float GetW(int cells) const { return Span(cells, _cellWidth); }

    float _cellWidth = 0;
    float _fullWidth = 0;
    float _poolWidth = 0;
    float _viewportWidth = 0;
};

} // namespace pelmora
