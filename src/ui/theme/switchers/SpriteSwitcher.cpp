/*
 * Swaps an image's sprite, by state in one switcher and by theme in the other; a node without an
 * image is left alone.
 */
#include "ui/theme/switchers/SpriteSwitcher.h"

#include "engine/canvas/graphics/Image.h"

namespace pelmora
{

void SpriteSwitcher::OnSwitched()
{
    if (auto* image = GetNode().Get<Image>())
        image->SetSprite(State() ? _activatedSprite : _deactivatedSprite);
}

void ThemeSpriteSwitcher::OnSwitched()
{
    if (auto* image = GetNode().Get<Image>())
        image->SetSprite(Entry(_sprites));
}

} // namespace pelmora
