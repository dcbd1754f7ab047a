#pragma once

#include "engine/canvas/input/Button.h"

namespace pelmora
{

/// A button that only a single finger can click, so that the end of a pinch is no tap.
class ButtonCustom : public Button
{
public:
    void OnPointerClick(const Pointer& pointer) override;
};

} // namespace pelmora
