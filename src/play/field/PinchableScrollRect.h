#pragma once

#include "engine/canvas/input/ScrollView.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace pelmora
{

struct PinchableScrollRectSettings;

/// The two pictures of a level, which pan and zoom as one: by drag, pinch, wheel or the zoom button.
/// A zoom of 1 is the fitted picture. Add it after its `PinchableScrollRectSettings`; it starts inactive.
class PinchableScrollRect : public ScrollView
{
public:
    enum class ZoomType
    {
        None = 0,
        Fingers = 1,
        Button = 2,
        DoubleTap = 3
    };

    PinchableScrollRect();

    Event<ZoomType> OnZoomChanged;

    /// Fits both pictures to the view, unzoomed.
    void Initialize();
    void SetActive(bool active);
    bool IsActive() const { return IsEnabled(); }
    bool IsZoomed() const;
    /// From the start of a pinch until every finger is lifted.
    bool IsPinching() const { return _blockPan; }

    void SwitchZoom();
    Tween ZoomIn();
    Tween ZoomOut();
    /// The slower zoom-out at the end of a level.
    Tween ZoomOutBothImages();
    void Dispose();

    void OnBeginDrag(const Pointer& pointer) override;
    void OnWheel(const Pointer& pointer, Vec2 steps) override;

protected:
    void OnCreated() override;
    void OnDisable() override;
    void OnResized() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct Pinch
    {
        float startDistance;
        float startZoom;
    };

    struct Click
    {
        double time;
        Vec2 position;
    };

    void ResetView();
    void ForgetGestures();
    void TrackPinch();
    void TrackDoubleTap();
    void ApproachZoom();
    void SetZoom(float zoom);
    /// Makes the picture under the point the main one, and has it grow around that point.
    void CenterZoomOn(Vec2 worldPoint);
    void SetMain(int id);
    /// Without a position the pictures stay where they are.
    Tween AnimateTo(float zoom, std::optional<Vec2> position, float seconds);
    void CopyToFollower();
    /// Whether a finger there is on a picture, with nothing in between.
    bool IsOnPicture(Vec2 worldPoint) const;

    Ref<PinchableScrollRectSettings> _settings;
    /// What the pictures' scale is moving towards.
    float _currentZoom = 1;
    /// The picture under the fingers; the other follows it.
    int _mainId = 0;
    std::optional<Pinch> _pinch;
    bool _blockPan = false;
    std::optional<Click> _lastClick;
    Tween _zoomingSequence;
};

} // namespace pelmora
