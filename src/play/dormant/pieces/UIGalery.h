#pragma once

#include "engine/canvas/graphics/Image.h"

#include <span>

namespace pelmora
{

/// One picture of a `UIGalery`.
class UIGaleryItem : public Image
{
public:
    int Index = 0;
};

/// A strip of pictures.
class UIGalery : public Component
{
public:
    using ItemTemplate = std::function<UIGaleryItem&(Node& parent)>;

    UIGalery(Node& root, ItemTemplate itemTemplate) : _root(root), _itemTemplate(std::move(itemTemplate)) {}

    /// Adds an item for each texture, and shows the strip.
    void Initialize(std::span<const Texture> textures);

private:
    Ref<Node> _root;
    ItemTemplate _itemTemplate;
};

} // namespace pelmora
