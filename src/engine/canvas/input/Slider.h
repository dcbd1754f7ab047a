#pragma once

#include "engine/canvas/input/HitArea.h"

namespace pelmora
{

/// A value from 0 at its node's left edge to 1 at the right, set by a press or a drag. It has no look of its own,
/// but moves the anchors of a fill and a handle.
class Slider : public HitArea
{
public:
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    Slider& SetValue(float value);
    /// Without raising `OnValueChanged`.
    Slider& SetValueSilently(float value);

    /// Its right anchor follows the value.
    Slider& SetFill(Node& fill);
    /// Both of its horizontal anchors follow the value.
    Slider& SetHandle(Node& handle);

    bool IsInteractable() const { return _interactable && GroupsAllowInteraction(); }
    Slider& SetInteractable(bool interactable);

    bool HandlesPress() const override { return IsInteractable(); }
    void OnPointerDown(const Pointer& pointer) override { MoveTo(pointer); }
    bool HandlesDrag() const override { return IsInteractable(); }
    void OnDrag(const Pointer& pointer) override { MoveTo(pointer); }

private:
    void MoveTo(const Pointer& pointer);

    Ref<Node> _fill;
    Ref<Node> _handle;
    float _value = 0;
    bool _interactable = true;
};

} // namespace pelmora
