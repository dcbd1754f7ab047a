/*
 * Asks the template for one item per texture, numbering them from 0 in each call; items of an
 * earlier call are not removed here.
 */
#include "play/dormant/pieces/UIGalery.h"

namespace pelmora
{

void UIGalery::Initialize(std::span<const Texture> textures)
{
    int index = 0;
    for (const Texture& texture : textures)
    {
        UIGaleryItem& item = _itemTemplate(*_root);
        item.SetSprite(Sprite::From(texture));
        item.Index = index++;
        item.GetNode().SetActive(true);
    }
    GetNode().SetActive(true);
}

} // namespace pelmora
