/*
 * Colours a graphic from a table indexed by theme, then by state.
 */
#include "ui/theme/switchers/ColorSwitcher.h"

#include "engine/canvas/graphics/Graphic.h"

namespace pelmora
{

void ColorSwitcher::SetColors(ThemedColor activated, ThemedColor deactivated)
{
    _colors = ByTheme(activated, deactivated);
    // Shows the new colours at once, without waiting for a switch.
    OnSwitched();
}

void ColorSwitcher::OnSwitched()
{
    if (auto* graphic = GetNode().Get<Graphic>())
        graphic->SetColor(State() ? Entry(_colors).ActivatedState : Entry(_colors).DeactivatedState);
}

} // namespace pelmora
