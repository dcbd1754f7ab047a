#pragma once

#include "engine/canvas/input/Button.h"

namespace pelmora
{

/// A button that flips between on and off.
class Toggle : public Button
{
public:
    Event<bool> OnValueChanged;
    /// For its look: raised for every change, silent ones too.
    Event<bool> OnStateChanged;

    bool IsOn() const { return _on; }
    Toggle& SetOn(bool on);
    /// Without raising `OnValueChanged`.
    Toggle& SetOnSilently(bool on);

    void OnPointerClick(const Pointer& pointer) override;

private:
    bool _on = false;
};

} // namespace pelmora
