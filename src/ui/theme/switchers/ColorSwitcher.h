#pragma once

#include "ui/theme/switchers/AThemeSwitcher.h"

namespace pelmora
{

/// Colours the graphic on its node by state and theme.
class ColorSwitcher : public ASwitcher
{
public:
    ColorSwitcher(ThemedColor activated, ThemedColor deactivated) : _activated(activated), _deactivated(deactivated) {}
    /// The same in both states.
    ColorSwitcher(Color light, Color dark) : _activated{light, dark}, _deactivated{light, dark} {}

    void SetColors(ThemedColor activated, ThemedColor deactivated);

protected:
    void OnSwitched() override;

private:
    ThemedColor _activated;
    ThemedColor _deactivated;
};

} // namespace pelmora
