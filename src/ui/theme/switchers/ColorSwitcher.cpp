#include "ui/theme/switchers/ColorSwitcher.h"

#include "engine/canvas/graphics/Graphic.h"

namespace pelmora
{

void ColorSwitcher::SetColors(ThemedColor activated, ThemedColor deactivated)
{
    _activated = activated;
    _deactivated = deactivated;
    OnSwitched();
}

void ColorSwitcher::OnSwitched()
{
    if (auto* graphic = GetNode().Get<Graphic>())
        graphic->SetColor((State() ? _activated : _deactivated).Current());
}

} // namespace pelmora
