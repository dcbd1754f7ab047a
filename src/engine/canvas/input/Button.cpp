/*
 * Turns pointer events into a pressed state and clicks, with every change of that state going
 * through `SetPressed`, which raises its event only on a real change.
 */
#include "engine/canvas/input/Button.h"

namespace pelmora
{

bool Button::IsInteractable() const
{
    return _interactable && GroupsAllowInteraction();
}

Button& Button::SetInteractable(bool interactable)
{
    if (std::exchange(_interactable, interactable) == interactable)
        return *this;
    // Comes first, so that listeners to the event below find the button released.
    SetPressed(false);
    OnInteractableChanged.Raise(interactable);
    return *this;
}

void Button::OnPointerDown(const Pointer&)
{
    SetPressed(IsInteractable());
}

void Button::OnPointerUp(const Pointer&)
{
    SetPressed(false);
}

void Button::OnPointerClick(const Pointer&)
{
    // Asked again, because the button or a group may have been switched off since the press.
    if (IsInteractable())
        OnClick.Raise();
}

void Button::SetPressed(bool pressed)
{
    if (std::exchange(_pressed, pressed) != pressed)
        OnPressedChanged.Raise(pressed);
}

} // namespace pelmora
