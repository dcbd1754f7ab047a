/*
 * Reads the pointer, touches and wheel each frame and turns them into moves and size changes of
 * the camera. Pinch, wheel and the timed switch all go through Zoom, which clamps the size and
 * then pulls the view back towards the area recorded at the start.
 */
#include "play/dormant/camera/CameraControl.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "play/dormant/camera/UITest.h"

namespace pelmora
{

namespace
{

constexpr float ZoomPerPinchPixel = 0.01f;
constexpr float PullTowardsPointer = 0.15f;

} // namespace

void CameraControl::OnCreated()
{
    _camera = GetNode().Ensure<Camera>();
}

void CameraControl::OnStart()
{
    _bounds = _camera->View();
    _startSize = _camera->OrthographicSize;
}

void CameraControl::Update()
{
    // Skips the wheel too, but a running switch goes on, as it is a routine of its own.
    if (UITest::IsPointerOverUIElement())
        return;
    const Input& input = Input::Current();
    if (input.WasPressedThisFrame())
    {
        Log::Info("CameraControl Update2");
        _touchStart = PointerInWorld();
    }
    if (const std::vector<Touch>& touches = input.Touches(); touches.size() == 2)
    {
        Log::Info("CameraControl Update 3");
        Log::Info(" 2 Touch detected");
        const Vec2 span = touches[0].position - touches[1].position;
        // Undoes this frame's deltas to get the earlier span. Fingers that go from 90 to 100
        // pixels apart zoom in by 0.1.
        const Vec2 previousSpan = span - (touches[0].delta - touches[1].delta);
        Zoom((span.Length() - previousSpan.Length()) * ZoomPerPinchPixel);
    }
    else if (input.IsPointerDown() && !_locked)
    {
        Log::Info("CameraControl Update 4");
        // Brings the grabbed point back under the pointer: grabbed at x = 2 and now over x = 3,
        // the camera moves by -1.
        _camera->MoveBy(_touchStart - PointerInWorld());
    }
    // Runs even when the wheel is still, because it is what brings a dragged view back into
    // bounds.
    Zoom(input.WheelAxis());
}

Vec2 CameraControl::PointerInWorld() const
{
    return _camera->ScreenToWorld(Input::Current().PointerPosition());
}

// A positive increment zooms in and shifts the view towards the pointer; a negative one does the
// opposite.
void CameraControl::Zoom(float increment)
{
    _camera->OrthographicSize = std::clamp(_camera->OrthographicSize - increment, zoomOutMin, zoomOutMax);
    _camera->MoveBy((PointerInWorld() - _camera->View().Center()) * increment * PullTowardsPointer);
    KeepInBounds();
}

void CameraControl::KeepInBounds()
{
    const Rect view = _camera->View();
    Vec2 back;
    for (const int axis : {0, 1})
    {
        // Positive past the lower edge, negative past the upper: bounds 0 to 10 and a view of -1
        // to 9 give 1.
        back[axis] = std::max(_bounds.Min()[axis] - view.Min()[axis], 0.0f) -
                     std::max(view.Max()[axis] - _bounds.Max()[axis], 0.0f);
    }
    _camera->MoveBy(back * (_startSize / _camera->OrthographicSize));
}

void CameraControl::SwitchZoom()
{
    if (_zooming.IsRunning() || zoomOutMax <= zoomOutMin)
        return;
    // The guard above keeps this from dividing by zero. With limits 1 and 8, size 6 gives about
    // 0.71, so it zooms to 1 in 0.71 of `zoomTime`, which keeps the speed the same from any size.
    const float farness = (_camera->OrthographicSize - zoomOutMin) / (zoomOutMax - zoomOutMin);
    _zooming = StartRoutine(farness > 0.5f ? ZoomTo(zoomOutMin, zoomTime * farness)
                                           : ZoomTo(zoomOutMax, zoomTime * (1 - farness)));
}

Routine CameraControl::ZoomTo(float size, float seconds)
{
    const float distance = _camera->OrthographicSize - size;
    if (seconds <= 0)
        Zoom(distance);
    // Ends once the frame times add up to `seconds`, so the last step may go too far; the clamp in
    // Zoom stops it, as the targets are the limits themselves.
    for (float left = seconds; left > 0; left -= Time::Delta())
    {
        co_await NextFrame();
        Zoom(distance / seconds * Time::Delta());
    }
}

} // namespace pelmora
