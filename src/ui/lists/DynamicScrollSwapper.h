#pragma once

#include "ui/lists/AScrollSwapper.h"

namespace pelmora
{

/// The tracker of a vertical list, whose content hangs from the top of its viewport.
class DynamicScrollSwapper : public AScrollSwapper
{
public:
    /// Sizes the content to the whole list and scrolls to `currentRow`.
    void Initialize(int rowCount, float cellSpacing, int poolRows, int currentRow, float topOffset, float bottomOffset,
                    float cellHeight);

    float GridPosition() const override { return _scroll->Content().Position().y; }
    float MaxGridPosition() const override { return _fullHeight - _viewportHeight; }
    /// Limited to the scroll range.
    void SetGridPosition(float position);
    void MoveToStart() override;
    void Scrolled() override;

protected:
    void OnDimensionsViewportChange(const Node& viewport) override { _viewportHeight = viewport.Height(); }

private:
    float GetH(int rows) const { return Span(rows, _cellHeight); }

    float _cellHeight = 0;
    float _fullHeight = 0;
    float _poolHeight = 0;
    float _viewportHeight = 0;
};

} // namespace pelmora
