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
    return Change(_width, width);
}

LayoutItem& LayoutItem::SetHeight(std::optional<float> height)
{
    return Change(_height, height);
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
