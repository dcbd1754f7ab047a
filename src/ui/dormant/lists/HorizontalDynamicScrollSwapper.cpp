/*
 * Turns the sideways scroll position into the index of the first cell, stepping it one cell at a
 * time and then reporting the net change.
 */
#include "ui/dormant/lists/HorizontalDynamicScrollSwapper.h"

namespace pelmora
{

void HorizontalDynamicScrollSwapper::Initialize(int cellCount, float cellSpacing, int poolCells, int currentCell,
                                                float leftOffset, float rightOffset, float cellWidth)
{
    Begin(cellCount, cellSpacing, currentCell, leftOffset, rightOffset);
    _cellWidth = cellWidth;
    _poolWidth = GetW(poolCells);
    _fullWidth = GetW(cellCount) + leftOffset + rightOffset;
    // The content moves left as the list scrolls, hence the minus. The offset is capped at the
    // furthest scroll, and at 0 when the content is narrower than the viewport.
    _scroll->Content().SetWidth(_fullWidth).SetX(-std::min(GetW(currentCell), std::max(MaxGridPosition(), 0.0f)));
}

void HorizontalDynamicScrollSwapper::MoveToStart()
{
    _scroll->StopMovement();
    _scroll->Content().SetX(0);
    Scrolled();
}

void HorizontalDynamicScrollSwapper::Scrolled()
{
    if (_count <= 0)
        return;

    const int before = _currentIndex;
    const auto firstCellsLeft = [&] { return GridPosition() + GetW(_currentIndex) + _startOffset + _endOffset; };
    // One call may have to cross several cells, so each direction loops until the cell fits or the
    // step is refused.
    while (firstCellsLeft() > 0 && GoBack())
        continue;
    while (firstCellsLeft() + _cellWidth < 0 && GoNext())
        continue;
    OnScrolledInvoke(_currentIndex - before);
}

} // namespace pelmora
