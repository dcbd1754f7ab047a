#pragma once

#include "engine/canvas/input/HitArea.h"
#include "engine/canvas/input/VelocityTracker.h"

namespace pelmora
{

/// Moves a content node inside a viewport by drags and the wheel, with inertia. The content may be scaled, resized or
/// moved by others at any time. Content that is smaller than the viewport rests where its pivot says: give a list's
/// content a pivot at the top. It clips nothing: add a `Mask` to the viewport, which it can have fade the content out
/// along the sides beyond which there is more.
class ScrollView : public HitArea
{
public:
    enum class Movement
    {
        Clamped,
        Elastic,
        Unrestricted
    };

    struct Settings
    {
        bool horizontal = false;
        bool vertical = true;
        Movement movement = Movement::Elastic;
        bool inertia = true;
        /// How long the fade at a side of the viewport's mask is once there is that much more content beyond it.
        float edgeFade = 0;
    };

    explicit ScrollView(Settings settings) : _settings(settings) {}

    /// With the normalized position, whenever the content has moved.
    Event<Vec2> OnValueChanged;

    Node& Content() const;
    ScrollView& SetContent(Node& content);
    /// Its own node unless set.
    Node& Viewport() const;
    ScrollView& SetViewport(Node& viewport);

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// In units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement();
    bool IsDragging() const { return _dragPointer.has_value(); }

    bool HandlesDrag() const override { return true; }
    bool WantsDrag(Vec2 direction) const override;
    /// Stops a fling, and keeps the press that caught it from becoming a click.
    bool OnHold(const Pointer& pointer) override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    bool HandlesWheel() const override { return true; }
    void OnWheel(const Pointer& pointer, Vec2 steps) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// The positions that the content may rest at along one axis.
    struct Range
    {
        float Clamp(float position) const { return std::clamp(position, min, max); }

        float min;
        float max;
        float viewLength;
    };

    bool Scrolls(int axis) const { return axis == 0 ? _settings.horizontal : _settings.vertical; }
    Range RangeOf(int axis) const;
    /// Where the content is held when it is `position` now and the finger moves on by `distance`.
    float Dragged(int axis, float position, float distance) const;
    /// Where wheel, inertia and the spring take the content in this frame.
    float Drifted(int axis, float position, float seconds);
    void ReportMovement();
    void FadeEdges() const;

    Settings _settings;
    Ref<Node> _content;
    Ref<Node> _viewport;
    std::optional<int> _dragPointer;
    VelocityTracker _tracker;
    Vec2 _velocity;
    Vec2 _wheelDistance;
    std::optional<std::pair<Vec2, Vec2>> _reported;
};

} // namespace pelmora
