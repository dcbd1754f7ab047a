#pragma once

#include "ui/widgets/ProgressPoint.h"

namespace pelmora
{

/// A row of stars, one for each difference. Its node carries a `HorizontalLayout`.
class ProgressBar : public Component
{
public:
    ProgressBar(int pointCount, float pointSize, float spacing = 6)
        : _pointCount(pointCount), _pointSize(pointSize), _spacing(spacing)
    {}

    /// Hidden points included.
    int Count() const { return static_cast<int>(_progressPoints.size()); }
    /// Shows that many points, making more if need be, and hides the rest.
    void ShowPoints(int count);

    /// Turns the first `count` on at once; the next to be filled follows them.
    virtual void FillProgressPoint(int count);
    /// Flies the next star to its place from a point in world space.
    virtual Tween FillAnimation(Vec2 startPosition);
    virtual void ResetView();
    /// Resets the points and hides them.
    virtual void Dispose();

protected:
    void OnCreated() override;
    /// The point to fill now; past the end, the last one again.
    ProgressPoint& TakeNextPoint();

    std::vector<Ref<ProgressPoint>> _progressPoints;
    Sequence _fillSequence;
    int _currentPointId = 0;

private:
    int _pointCount;
    float _pointSize;
    float _spacing;
};

} // namespace pelmora
