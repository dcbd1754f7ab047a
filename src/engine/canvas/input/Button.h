#pragma once

#include "engine/canvas/input/HitArea.h"

namespace pelmora
{

/// A tappable rectangle without a look of its own.
class Button : public HitArea
{
public:
    Event<> OnClick;
    /// True while a pointer holds it down.
    Event<bool> OnPressedChanged;
    Event<bool> OnInteractableChanged;

    /// Its own switch and those of the groups above it.
    bool IsInteractable() const;
    /// A button that is not interactable still stops pointers.
    Button& SetInteractable(bool interactable);

    bool IsPressed() const { return _pressed; }

    bool HandlesPress() const override { return true; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;

private:
    void SetPressed(bool pressed);

    bool _interactable = true;
    bool _pressed = false;
};

} // namespace pelmora
