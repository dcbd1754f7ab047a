#pragma once

#include "engine/canvas/input/Toggle.h"

namespace pelmora
{

/// One choice of a picker. A tap can only switch it on, and every switcher under its node follows its state.
class ChoicePanel : public Toggle
{
public:
    /// Raised by every activation, also of a panel that is on already.
    Event<> OnSelectEvent;

    void Activate();
    void OnPointerClick(const Pointer& pointer) override;

protected:
    void OnCreated() override;

private:
    void OnChangeValue(bool state);
};

} // namespace pelmora
