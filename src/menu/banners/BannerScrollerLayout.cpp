/*
 * Builds the two parts of the carousel: a masked viewport docked to the top, whose child becomes
 * `_content`, and the dots in the height left beneath it.
 */
#include "engine/canvas/graphics/Mask.h"
#include "menu/banners/BannerCard.h"
#include "menu/banners/BannerScroller.h"
#include "menu/banners/UIDots.h"

namespace pelmora
{

void BannerScroller::OnCreated()
{
    _content = GetNode().AddChild<Mask>("Viewport").GetNode().DockTop(BannerCard::Height).AddChild("Content");
    _dots = GetNode().AddChild("Dots").DockBottom(Height - BannerCard::Height).Add<UIDots>();
}

} // namespace pelmora
