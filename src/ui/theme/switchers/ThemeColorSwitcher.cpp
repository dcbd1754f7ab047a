#include "ui/theme/switchers/ThemeColorSwitcher.h"

#include "engine/canvas/graphics/Graphic.h"

namespace pelmora
{

void ThemeColorSwitcher::SetColors(ThemedColor colors)
{
    _colors = colors;
    OnSwitched();
}

void ThemeColorSwitcher::OnSwitched()
{
    if (auto* graphic = GetNode().Get<Graphic>())
        graphic->SetColor(Entry(_colors));
}

void ThemeColorMultiSwitcher::OnSwitched()
{
    ThemeColorSwitcher::OnSwitched();
    for (const Ref<Graphic>& graphic : _graphics)
    {
        if (graphic)
            graphic->SetColor(Entry(Colors()));
    }
}

} // namespace pelmora
