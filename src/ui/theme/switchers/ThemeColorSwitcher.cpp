/*
 * Applies the theme's colour to a different target in each class: the node's own graphic, the
 * stage's surround, or the node's graphic and a list of others.
 */
#include "ui/theme/switchers/ThemeColorSwitcher.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/scene/Stage.h"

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

void ThemeSurroundSwitcher::OnSwitched()
{
    Stage::Current().SetSurroundColor(Entry(Colors()));
}

void ThemeColorMultiSwitcher::OnSwitched()
{
    ThemeColorSwitcher::OnSwitched();
    for (const Ref<Graphic>& graphic : _graphics)
    {
        // A listed graphic may be null and is then passed over.
        if (graphic)
            graphic->SetColor(Entry(Colors()));
    }
}

} // namespace pelmora
