/*
 * Keeps two things apart: the rig's position, which focusing and panning change, and the zoom
 * level, which places the camera along a fixed direction. Focusing and returning animate both at
 * once, with separate tweens. Initialize has to run first, since it sets that direction and the
 * default zoom.
 */
#include "play/dormant/camera/CameraManager.h"

#include "engine/core/Time.h"
#include "engine/tween/Animate.h"

namespace pelmora
{

void CameraManager::Initialize(float startingZoom)
{
    // Stopped first, so that no old tween writes over the values set below.
    for (const Tween& tween : {_moving, _focusing, _returning})
        tween.Kill();
    _position = {};
    _lastPanPosition = {};
    _defaultZoom = startingZoom;
    PerspectiveZoomStrategy(CameraOffset, startingZoom);
    _screenshotCamera->Position = _camera->Position;
}

void CameraManager::PerspectiveZoomStrategy(Vec2 offset, float startingZoom)
{
    _normalizedCameraPosition = {0, offset.x, offset.y};
    SetZoomLevel(startingZoom);
}

void CameraManager::LookToVoid()
{
    constexpr Vec3 Void{0, 10000, 0};
    // The zoom level is left alone, so the next zoom change brings the camera back.
    _camera->Position = Void;
}

void CameraManager::FocusedGroup(Vec3 pagePosition, float zoom, bool instant, Callback finished)
{
    const Vec3 target = pagePosition - Vec3{0, 0, 1};
    // Used up by any focus, an instant one included.
    const bool playsOut = std::exchange(_noKillFocus, false);
    if (instant)
    {
        // Earlier tweens are finished before the new values are set, or their ends would overwrite
        // them.
        StopTweens();
        SetZoomLevel(zoom);
        _position = target;
        Call(finished);
        return;
    }
    // The zoom starts from the default level, wherever it stood before.
    _currentZoomLevel = _defaultZoom;
    _focusing = AnimateZoom(zoom, std::move(finished));
    AnimateRig(target);
    if (!playsOut)
        StopTweens();
}

void CameraManager::ZoomToDefault(const std::string&, Callback finished)
{
    // A level of 0 means that no zoom has been set yet. With nothing to zoom, `finished` does not
    // wait for the rig.
    const bool isThere = _currentZoomLevel <= 0 || (_currentZoomLevel == _defaultZoom && _position == Vec3{});
    AnimateRig({});
    if (isThere)
        Call(finished);
    else
        _returning = AnimateZoom(_defaultZoom, std::move(finished));
}

void CameraManager::StopTweens()
{
    _moving.Complete();
    _returning.Kill();
    // The member is emptied first, so a `finished` that starts another focus can store its tween
    // there.
    std::exchange(_focusing, {}).Complete();
}

void CameraManager::MoveCameraTo(Vec2 pointerPosition)
{
    // Last minus current, so the world follows the pointer: 100 pixels to the left in a 1000 pixel
    // window adds 0.1 to x at speed 1.
    const Vec2 offset = Camera::ScreenToViewport(_lastPanPosition - pointerPosition) * PanSpeed;
    _position += {offset.x, 0, offset.y};
    _lastPanPosition = pointerPosition;
}

void CameraManager::ZoomByDelta(float frameZoom)
{
    const float delta = std::abs(frameZoom) * Time::Delta() * ZoomSpeed;
    if (frameZoom < 0)
        ZoomIn(delta, NearZoomLimit);
    else if (frameZoom > 0)
        ZoomOut(delta, FarZoomLimit);
}

void CameraManager::ZoomIn(float delta, float nearLimit)
{
    // Without this check, a level already below the limit would be pushed back out to it.
    if (_currentZoomLevel > nearLimit)
        SetZoomLevel(std::max(_currentZoomLevel - delta, nearLimit));
}

void CameraManager::ZoomOut(float delta, float farLimit)
{
    if (_currentZoomLevel < farLimit)
        SetZoomLevel(std::min(_currentZoomLevel + delta, farLimit));
}

void CameraManager::SetZoomLevel(float level)
{
    _currentZoomLevel = level;
    // With the offset {10, 14}, level 2 puts the camera at {0, 20, 28}.
    _camera->Position = _normalizedCameraPosition * level;
}

Tween CameraManager::AnimateZoom(float level, Callback finished)
{
    // A count rather than a flag, since a focus and a return can overlap.
    ++_zooming;
    // Counted off before `finished` runs, and also when it is killed.
    const Callback countOff = Guard(this, [this, counted = std::make_shared<bool>(true)] {
        // Registered twice below; the shared flag lets it count off only once.
        if (std::exchange(*counted, false))
            --_zooming;
    });
    return Animate::Value(this, _currentZoomLevel, level, CameraMoveTime, [this](float now) { SetZoomLevel(now); })
        .SetEase(Ease::InOutQuad)
        .OnComplete(countOff)
        .OnComplete([finished = std::move(finished)]() mutable { Call(finished); })
        .Finally(countOff);
}

void CameraManager::AnimateRig(Vec3 position)
{
    // Killed, not completed, so the new move starts from where the rig is.
    _moving.Kill();
    const auto move = [this, from = _position, position](float t) { _position = Lerp(from, position, t); };
    _moving = Animate::Value(this, 0, 1, CameraMoveTime, move).SetEase(Ease::InOutQuad);
}

} // namespace pelmora
