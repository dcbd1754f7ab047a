/*
 * Turns pointer positions into a value from 0 to 1 and shows it through anchors, with every change
 * going through the silent setter.
 */
#include "engine/canvas/input/Slider.h"

namespace pelmora
{

Slider& Slider::SetValue(float value)
{
    const float before = _value;
    SetValueSilently(value);
    // Compared after clamping, so setting 1.5 on a full slider raises nothing.
    if (_value != before)
        OnValueChanged.Raise(_value);
    return *this;
}

Slider& Slider::SetValueSilently(float value)
{
    // A stored NaN would differ even from itself, and `SetValue` would raise each time.
    _value = std::isnan(value) ? 0 : Clamp01(value);
    if (_fill)
        _fill->SetAnchors(_fill->AnchorMin(), {_value, _fill->AnchorMax().y});
    if (_handle)
        _handle->SetAnchors({_value, _handle->AnchorMin().y}, {_value, _handle->AnchorMax().y});
    return *this;
}

Slider& Slider::SetFill(Node& fill)
{
    _fill = fill;
    return SetValueSilently(_value);
}

Slider& Slider::SetHandle(Node& handle)
{
    _handle = handle;
    return SetValueSilently(_value);
}

Slider& Slider::SetInteractable(bool interactable)
{
    _interactable = interactable;
    return *this;
}

void Slider::MoveTo(const Pointer& pointer)
{
    const Rect track = GetNode().LocalRect();
    // With a track from -50 that is 200 wide, a local x of 50 gives 0.5.
    if (track.width > 0)
        SetValue((GetNode().ToLocal(pointer.position).x - track.x) / track.width);
}

} // namespace pelmora
