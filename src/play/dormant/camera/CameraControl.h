#pragma once

#include "play/dormant/camera/Camera.h"

namespace pelmora
{

/// Pans its node's camera by drag and zooms it by pinch, wheel or switch, within what it saw at the start.
class CameraControl : public Component
{
public:
    float zoomOutMin = 1;
    float zoomOutMax = 8;
    /// The seconds of a switch from one limit to the other.
    float zoomTime = 1;

    /// Stops panning by drag.
    void LockCamera(bool locked) { _locked = locked; }
    /// Zooms to the limit that is further away.
    void SwitchZoom();

protected:
    void OnCreated() override;
    void OnStart() override;
    void Update() override;

private:
    Vec2 PointerInWorld() const;
    void Zoom(float increment);
    void KeepInBounds();
    Routine ZoomTo(float size, float seconds);

    Ref<Camera> _camera;
    Vec2 _touchStart;
    Rect _bounds;
    float _startSize = 1;
    bool _locked = false;
    RoutineHandle _zooming;
};

} // namespace pelmora
