/*
 * Keeps a pool of rows around the visible part of a vertical list. `Initialize` sizes the content
 * and sets the position, and each change of position made here ends in `Scrolled`, which moves the
 * first pooled row and raises the difference in rows, even when it is zero.
 */
#include "ui/lists/DynamicScrollSwapper.h"

namespace pelmora
{

void DynamicScrollSwapper::Initialize(int rowCount, float cellSpacing, int poolRows, int currentRow, float topOffset,
                                      float bottomOffset, float cellHeight)
{
    Begin(rowCount, cellSpacing, currentRow, topOffset, bottomOffset);
    _cellHeight = cellHeight;
    _poolHeight = GetH(poolRows);
    _fullHeight = GetH(rowCount) + topOffset + bottomOffset;
    _scroll->Content().SetHeight(_fullHeight);
    SetGridPosition(GetH(currentRow));
}

void DynamicScrollSwapper::SetGridPosition(float position)
{
    // Content shorter than the viewport has a negative maximum, and `std::clamp` needs its upper
    // bound no lower than its lower: 500 in a viewport of 800 gives -300, raised to 0.
    _scroll->Content().SetY(std::clamp(position, 0.0f, std::max(MaxGridPosition(), 0.0f)));
    Scrolled();
}

void DynamicScrollSwapper::MoveToStart()
{
    _scroll->StopMovement();
    SetGridPosition(0);
}

void DynamicScrollSwapper::Scrolled()
{
    if (_count == 0)
        return;

    const int before = _currentIndex;
    const float top = GridPosition();
    const float reach = _viewportHeight + _startOffset + _endOffset;
    const auto holdsTooLittleAbove = [&] { return GetH(_currentIndex) > top - reach; };
    const auto holdsTooLittleBelow = [&] { return GetH(_currentIndex) + _poolHeight < top + reach; };
    // Under a tall header the reach is longer than the pool, and the rows in view come first.
    const auto firstRowIsOutOfView = [&] { return _startOffset + GetH(_currentIndex + 1) < top; };

    while (holdsTooLittleAbove() && GoBack())
        continue;
    // A row still in view is not given up, even if the pool ends short of the reach.
    while (holdsTooLittleBelow() && firstRowIsOutOfView() && GoNext())
        continue;
    OnScrolledInvoke(_currentIndex - before);
}

} // namespace pelmora
