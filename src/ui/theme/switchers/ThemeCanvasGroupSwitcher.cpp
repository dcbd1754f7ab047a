/*
 * Sets the alpha of the canvas group on its node from the theme's entry, and again whenever new
 * alphas arrive.
 */
#include "ui/theme/switchers/ThemeCanvasGroupSwitcher.h"

#include "engine/canvas/CanvasGroup.h"

namespace pelmora
{

void ThemeCanvasGroupSwitcher::SetAlphas(Themed<float> alphas)
{
    _alphas = alphas;
    OnSwitched();
}

void ThemeCanvasGroupSwitcher::OnSwitched()
{
    if (auto* group = GetNode().Get<CanvasGroup>())
        group->SetAlpha(Entry(_alphas));
}

} // namespace pelmora
