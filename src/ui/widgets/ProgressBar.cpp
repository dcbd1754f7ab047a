/*
 * Keeps a row of star points and the index of the next one to fill. Points are made on demand and
 * hidden when fewer are needed, so the row grows but does not shrink. Filling turns several on at
 * once or flies a single star in, and both set the index for the next call.
 */
#include "ui/widgets/ProgressBar.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Random.h"
#include "engine/tween/Animate.h"

namespace pelmora
{

namespace
{

constexpr int StartAngleMin = 180;
constexpr int StartAngleMax = 270;
constexpr float FlyingScale = 1.1f;
constexpr float PauseTime = 0.1f;
constexpr float FlyTime = 1.2f;
constexpr float SettleTime = 0.1f;

} // namespace

void ProgressBar::OnCreated()
{
    GetNode().Add<HorizontalLayout>(StackSettings{.spacing = _spacing});
    // At least one point is made, so that the upper bound in `TakeNextPoint` does not fall below
    // zero.
    ShowPoints(std::max(_pointCount, 1));
}

void ProgressBar::ShowPoints(int count)
{
    while (Count() < count)
        _progressPoints.push_back(GetNode().AddChild<ProgressPoint>("Point", _pointSize));
    for (int i = 0; i < Count(); ++i)
        _progressPoints[i]->GetNode().SetActive(i < count);
}

void ProgressBar::FillProgressPoint(int count)
{
    _currentPointId = std::clamp(count, 0, Count());
    for (int i = 0; i < _currentPointId; ++i)
        _progressPoints[i]->TurnOn();
}

ProgressPoint& ProgressBar::TakeNextPoint()
{
    // With 5 points, an index of 5 is clamped to 4, and the last star is handed out again.
    _currentPointId = std::clamp(_currentPointId, 0, Count() - 1);
    return *_progressPoints[_currentPointId++];
}

Tween ProgressBar::FillAnimation(Vec2 startPosition)
{
    ProgressPoint& point = TakeNextPoint();
    Node& star = point.Image().GetNode();
    const int angle = Random::Shared().Range(StartAngleMin, StartAngleMax);
    star.SetWorldPosition(startPosition).SetRotation(static_cast<float>(angle)).SetScale(FlyingScale);

    // The whole flight takes 0.1 + 1.2 + 0.1 = 1.4 seconds. It is tied to the point, whose own
    // `Reset` can end it after a later flight has replaced this handle.
    _fillSequence = Sequence(&point)
                        .AppendCallback([&point] { point.TurnOn(); })
                        .AppendInterval(PauseTime)
                        .Append(Animate::Move(star, {}, FlyTime).SetEase(Ease::InOutCubic))
                        .Join(Animate::Rotate(star, 0, FlyTime))
                        .Append(Animate::Scale(star, 1, SettleTime));
    return _fillSequence;
}

void ProgressBar::ResetView()
{
    _fillSequence.Kill();
    _currentPointId = 0;
    for (const Ref<ProgressPoint>& point : _progressPoints)
        point->Reset();
}

void ProgressBar::Dispose()
{
    _fillSequence.Kill();
    _currentPointId = 0;
    for (const Ref<ProgressPoint>& point : _progressPoints)
        point->Dispose();
}

} // namespace pelmora
