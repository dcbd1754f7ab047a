/*
 * Zooms and pans two pictures together by working on one of them, the main one, and copying its
 * pivot, scale and position to the other. Pinch and wheel only set the target `_currentZoom`;
 * `Update` then eases the scale towards it frame by frame. The button and the end of a level use a
 * timed tween instead, and while that is active `Update` does nothing, so the two ways never pull
 * against each other. `LateUpdate` brings the follower in line after the base class has scrolled.
 */
#include "play/field/PinchableScrollRect.h"

#include "app/GameConstants.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/input/Input.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "play/field/PinchableScrollRectSettings.h"
#include "play/level/Level.h"

namespace pelmora
{
namespace
{

constexpr float MinZoom = 1;
constexpr float MaxZoom = 4;
constexpr float MaxButtonZoom = 2.5f;
/// A zoom nearer than this to the fitted one does not count as zoomed.
constexpr float ZoomedThreshold = 0.1f;
// The share of the remaining way covered per second of frame time: a frame of 0.016 s covers 16%
// of it, and one of 0.1 s or longer covers it all.
constexpr float ZoomLerpSpeed = 10;
constexpr float ZoomPrecision = 0.001f;
constexpr float ZoomPerWheelStep = 0.1f;
constexpr float ButtonZoomTime = 0.3f;
constexpr float EndZoomTime = 0.5f;
constexpr double DoubleTapTime = 0.25;
constexpr float DoubleTapPixels = 23;
// Half of the gap that GameScreen.cpp leaves between the pictures.
constexpr float HalfGap = 3;
constexpr Vec2 ImageSize = Level::Resolution;
/// Where a picture is pinned when it is not zoomed.
constexpr Vec2 PivotCenter = Anchor::Center;

} // namespace

PinchableScrollRect::PinchableScrollRect() : ScrollView({.horizontal = true, .movement = Movement::Clamped}) {}

void PinchableScrollRect::OnCreated()
{
    _settings = GetNode().Get<PinchableScrollRectSettings>();
    SetMain(0);
    SetActive(false);
}

void PinchableScrollRect::Initialize()
{
    ResetView();
    const Vec2 view = GetNode().Size();
    // Each picture gets half of the height less its half of the gap: a view 1006 high leaves 500
    // for each. The width may ask for a smaller scale, and the smaller one wins.
    const float scale = std::min(view.x / GameConstants::CanvasSize.x, (view.y / 2 - HalfGap) / ImageSize.y);
    // A view without a size yet gives zero or less, and the scale is a divisor below. The sizes
    // stay as they were.
    if (scale <= 0)
        return;
    for (const Ref<Node>& viewport : _settings->Viewports)
    {
        // A wide window shows more of the picture's sides; a narrow one leaves them to panning.
        viewport->SetScale(scale).SetSize({std::min(view.x / scale, ImageSize.x), ImageSize.y});
        // The holder itself is not scaled, so it needs the height as it appears in the view.
        viewport->Parent()->SetHeight(scale * ImageSize.y);
    }
}

void PinchableScrollRect::ResetView()
{
    // Has to come first, or a running tween would go on moving the contents after they are reset.
    _zoomingSequence.Kill();
    ForgetGestures();
    for (const Ref<Node>& content : _settings->Contents)
        content->SetPivot(PivotCenter).SetScale(MinZoom).SetPosition({});
    SetZoom(MinZoom);
}

void PinchableScrollRect::ForgetGestures()
{
    // Named with its class on purpose: this class's own `OnDisable` calls this method, and a plain
    // call would go round in circles.
    ScrollView::OnDisable();
    _pinch.reset();
    _blockPan = false;
    _lastClick.reset();
}

void PinchableScrollRect::SetActive(bool active)
{
    SetEnabled(active);
}

void PinchableScrollRect::OnDisable()
{
    ForgetGestures();
}

// A refit goes through `ResetView`, so it also drops the zoom, the pan and a gesture in progress.
void PinchableScrollRect::OnResized()
{
    if (_settings->MainCanvas->IsEnabled())
        Initialize();
}

void PinchableScrollRect::Dispose()
{
    SetActive(false);
    ResetView();
}

// Judges the target, not the scale on display. A target of 1.05 counts as fitted, one of 1.2 as
// zoomed.
bool PinchableScrollRect::IsZoomed() const
{
    return _currentZoom - MinZoom > ZoomedThreshold;
}

// Changes the target and the indicator but not the pictures; their scale follows in
// `ApproachZoom`, or is already there when a tween or reset ends here.
void PinchableScrollRect::SetZoom(float zoom)
{
    _currentZoom = std::clamp(zoom, MinZoom, MaxZoom);
    _settings->ZoomInIndicator->SetActive(!IsZoomed());
}

void PinchableScrollRect::SwitchZoom()
{
    if (IsZoomed())
        ZoomOut();
    else
        ZoomIn();
    // Raised as the animation starts. `IsZoomed` still gives the old answer then, because the
    // target changes when the tween completes.
    OnZoomChanged.Raise(ZoomType::Button);
}

// If already zoomed, it returns an empty sequence, so a caller can still chain on it. A zoom-out
// cut short here leaves the target untouched, and `ApproachZoom` brings the scale back to it.
Tween PinchableScrollRect::ZoomIn()
{
    _zoomingSequence.Kill();
    return IsZoomed() ? Sequence(this) : AnimateTo(MaxButtonZoom, std::nullopt, ButtonZoomTime);
}

Tween PinchableScrollRect::ZoomOut()
{
    return AnimateTo(MinZoom, Vec2(), ButtonZoomTime);
}

Tween PinchableScrollRect::ZoomOutBothImages()
{
    return AnimateTo(MinZoom, Vec2(), EndZoomTime);
}

Tween PinchableScrollRect::AnimateTo(float zoom, std::optional<Vec2> position, float seconds)
{
    _zoomingSequence.Kill();
    // The outer function notes where the pictures start from and returns the step that blends from
    // there: going from 4 to 1, `t` = 0.5 gives 2.5.
    _zoomingSequence = Tween::Progress(this, seconds, [this, zoom, position] {
        StopMovement();
        const Node& from = Content();
        return [this, zoom, position, pivot = from.Pivot(), scale = from.Scale().x, start = from.Position()](float t) {
            Content().SetPivot(Lerp(pivot, PivotCenter, t)).SetScale(Lerp(scale, zoom, t));
            if (position)
                Content().SetPosition(Lerp(start, *position, t));
            CopyToFollower();
        };
    });
    return _zoomingSequence.OnComplete(this, [this, zoom] { SetZoom(zoom); });
}

// After a pinch the pan stays blocked until no finger is down, so the finger lifted last does not
// drag the picture along.
void PinchableScrollRect::OnBeginDrag(const Pointer& pointer)
{
    if (pointer.id == 0 && !_blockPan)
        ScrollView::OnBeginDrag(pointer);
}

void PinchableScrollRect::OnWheel(const Pointer& pointer, Vec2 steps)
{
    if (steps.y == 0 || _zoomingSequence.IsActive() || IsDragging())
        return;
    // A step is a tenth of the current zoom: from 2, one step gives 2.2 or 1.8.
    SetZoom(_currentZoom * (1 + steps.y * ZoomPerWheelStep));
    CenterZoomOn(pointer.position);
}

void PinchableScrollRect::Update()
{
    if (_zoomingSequence.IsActive() || IsDragging())
        return;
    // Before `ApproachZoom`, so that a new pinch distance takes effect in the same frame.
    TrackPinch();
    TrackDoubleTap();
    ApproachZoom();
}

void PinchableScrollRect::LateUpdate()
{
    ScrollView::LateUpdate();
    CopyToFollower();
}

// The zoom is measured from the start of the pinch, not from the last frame, so errors do not add
// up: begun at zoom 1.5 with fingers 200 apart, it is 2.25 at 300. Both fingers must be on a
// picture to begin, but may leave it later.
void PinchableScrollRect::TrackPinch()
{
    std::vector<Vec2> fingers;
    for (const Touch& touch : Input::Current().Touches())
    {
        if (!touch.ended)
            fingers.push_back(touch.position);
    }
    if (fingers.size() != 2)
    {
        _pinch.reset();
        _blockPan = _blockPan && !fingers.empty();
        return;
    }

    const float distance = (fingers[0] - fingers[1]).Length();
    if (_pinch)
        SetZoom(_pinch->startZoom * distance / _pinch->startDistance);
    else if (IsOnPicture(fingers[0]) && IsOnPicture(fingers[1]))
    {
        _blockPan = true;
        // Two fingers on one spot have no distance to multiply; the pinch starts once they part.
        if (distance < 1)
            return;
        _pinch = Pinch{distance, _currentZoom};
        CenterZoomOn(Lerp(fingers[0], fingers[1], 0.5f));
    }
}

// Compares two releases, and reports the double tap without zooming by itself.
void PinchableScrollRect::TrackDoubleTap()
{
    const Click click{Time::Now(), Input::Current().PointerPosition()};
    if (!Input::Current().WasReleasedThisFrame() || !IsOnPicture(click.position))
        return;
    const std::optional<Click> last = std::exchange(_lastClick, click);
    if (last && click.time - last->time < DoubleTapTime && (click.position - last->position).Length() < DoubleTapPixels)
    {
        // Forgotten, so that a third quick tap starts a new pair instead of completing another.
        _lastClick.reset();
        OnZoomChanged.Raise(ZoomType::DoubleTap);
    }
}

void PinchableScrollRect::ApproachZoom()
{
    const float scale = Content().Scale().x;
    if (std::abs(scale - _currentZoom) <= ZoomPrecision)
        return;
    Content().SetScale(Lerp(scale, _currentZoom, Clamp01(Time::Delta() * ZoomLerpSpeed)));
    // Raised on every frame that moves the scale, for the wheel as well as for fingers.
    OnZoomChanged.Raise(ZoomType::Fingers);
}

void PinchableScrollRect::CenterZoomOn(Vec2 worldPoint)
{
    // Before the main picture may change, so that the new one starts from the same pan and zoom.
    CopyToFollower();
    StopMovement();
    SetMain(GetNode().ToLocal(worldPoint).y >= 0 ? 0 : 1);
    const Vec2 center = Content().ToLocal(worldPoint);
    const Vec2 pivot = Content().Pivot();
    // The offset becomes a share of the picture: from pivot 0.5, a point a quarter of the width to
    // the right gives 0.75. The clamp keeps the pivot on the picture.
    Content().SetPivotInPlace({Clamp01(pivot.x + center.x / ImageSize.x), Clamp01(pivot.y + center.y / ImageSize.y)});
}

// `id` must be 0 or 1, since the follower is found as 1 - `_mainId`.
void PinchableScrollRect::SetMain(int id)
{
    _mainId = id;
    SetContent(*_settings->Contents[id]).SetViewport(*_settings->Viewports[id]);
}

void PinchableScrollRect::CopyToFollower()
{
    const Node& main = Content();
    Node& follower = *_settings->Contents[1 - _mainId];
    follower.SetPivot(main.Pivot()).SetScale(main.Scale()).SetPosition(main.Position());
}

bool PinchableScrollRect::IsOnPicture(Vec2 worldPoint) const
{
    const HitArea* hit = Input::Current().PressTarget(worldPoint);
    return hit && hit->GetNode().IsInside(GetNode());
}

} // namespace pelmora
