#pragma once

#include "engine/tween/Tween.h"
#include "play/dormant/camera/Camera.h"

namespace pelmora
{

/// A rig that carries a camera over a world: it moves to what is in focus, and zooms by sliding the camera along a
/// fixed direction. A higher zoom level is further away.
class CameraManager : public Component
{
public:
    CameraManager(Camera& camera, Camera& screenshotCamera) : _camera(camera), _screenshotCamera(screenshotCamera) {}

    /// The camera's height and depth at zoom level 1.
    Vec2 CameraOffset{10, 14};
    float PanSpeed = 1;
    float CameraMoveTime = 1;
    float ZoomSpeed = 4;
    float NearZoomLimit = 1;
    float FarZoomLimit = 3;

    Vec3 Position() const { return _position; }
    float ZoomLevel() const { return _currentZoomLevel; }
    bool IsZooming() const { return _zooming > 0; }

    void Initialize(float startingZoom);
    void PerspectiveZoomStrategy(Vec2 offset, float startingZoom);
    void LookToVoid();

    /// Lets the next focus play out; otherwise it jumps to its end.
    void NoKillFocus() { _noKillFocus = true; }
    void FocusedGroup(Vec3 pagePosition, float zoom, bool instant, Callback finished);
    void ZoomToDefault(const std::string& placement, Callback finished);
    /// Takes the rig and a running focus to their ends.
    void StopTweens();

    /// Pans by how far the pointer has moved since the last call.
    void MoveCameraTo(Vec2 pointerPosition);
    /// For one frame; negative is nearer.
    void ZoomByDelta(float frameZoom);
    void ZoomIn(float delta, float nearLimit);
    void ZoomOut(float delta, float farLimit);

private:
    void SetZoomLevel(float level);
    Tween AnimateZoom(float level, Callback finished);
    void AnimateRig(Vec3 position);

    Ref<Camera> _camera;
    Ref<Camera> _screenshotCamera;
    Vec3 _position;
    Vec3 _normalizedCameraPosition;
    Vec2 _lastPanPosition;
    float _currentZoomLevel = 0;
    float _defaultZoom = 1;
    int _zooming = 0;
    bool _noKillFocus = false;
    Tween _moving;
    Tween _focusing;
    Tween _returning;
};

} // namespace pelmora
