#pragma once

#include "engine/canvas/input/HitArea.h"

namespace pelmora
{

/// Moves a content node inside a viewport by drags and the wheel, with inertia.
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
    };

    explicit ScrollView(Settings settings);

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
    Vec2 Velocity() const;
    void StopMovement();

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    bool HandlesWheel() const override { return true; }
    void OnWheel(const Pointer& pointer, Vec2 steps) override;

protected:
    void LateUpdate() override;
};

} // namespace pelmora
