/*
 * Flips a state by click or by code, telling the look before the listeners to the value.
 */
#include "engine/canvas/input/Toggle.h"

namespace pelmora
{

Toggle& Toggle::SetOn(bool on)
{
    if (on != _on)
    {
        SetOnSilently(on);
        OnValueChanged.Raise(on);
    }
    return *this;
}

Toggle& Toggle::SetOnSilently(bool on)
{
    if (std::exchange(_on, on) != on)
        OnStateChanged.Raise(on);
    return *this;
}

void Toggle::OnPointerClick(const Pointer&)
{
    // `OnClick` comes last, so its handlers see the new state.
    if (!IsInteractable())
        return;
    SetOn(!_on);
    OnClick.Raise();
}

} // namespace pelmora
