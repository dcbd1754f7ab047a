/*
 * Stores what a node asks of its layout, and marks the layout dirty only when a setting really
 * changes.
 */
#include "engine/canvas/layout/LayoutItem.h"

namespace pelmora
{

template <class T>
LayoutItem& LayoutItem::Change(T& setting, std::type_identity_t<T> value)
{
    if (std::exchange(setting, value) != value)
        GetNode().MarkLayoutDirty();
    return *this;
}

LayoutItem& LayoutItem::SetWidth(std::optional<float> width)
{
    // An empty width raises the flag too, and no setter lowers it, so `Overrides` tells an empty
    // width from one never set.
    return Change(_sizes[0], width).Change(_overrides[0], true);
}

LayoutItem& LayoutItem::SetHeight(std::optional<float> height)
{
    return Change(_sizes[1], height).Change(_overrides[1], true);
}

LayoutItem& LayoutItem::SetFlex(float share)
{
    return Change(_flex, share);
}

LayoutItem& LayoutItem::SetIgnored(bool ignored)
{
    return Change(_ignored, ignored);
}

} // namespace pelmora
