#pragma once

#include "engine/canvas/layout/Extent.h"

namespace pelmora
{

/// What a node asks of the layout that holds it. Without one, a node keeps a size that it was given in code
/// (`Place`, `SetHeight`), or else asks for its own layout's or its label's size. A node with none of these is as
/// broad as its stack and takes one share of the room that is left.
class LayoutItem : public LayoutComponent
{
public:
    /// Either takes the place of a size given in code; an empty one leaves that side to its content or its stack.
    LayoutItem& SetWidth(std::optional<float> width);
    LayoutItem& SetHeight(std::optional<float> height);
    /// Its share of the room that is left along the stack, on top of its size; it also gives way when room is short.
    /// For equal columns, give each the same width.
    LayoutItem& SetFlex(float share);
    /// The layout leaves it alone: a background, a badge.
    LayoutItem& SetIgnored(bool ignored = true);

    std::optional<float> SizeAlong(int axis) const { return _sizes[axis]; }
    bool Overrides(int axis) const { return _overrides[axis]; }
    std::optional<float> Flex() const { return _flex; }
    bool IsIgnored() const { return _ignored; }

private:
    template <class T>
    LayoutItem& Change(T& setting, std::type_identity_t<T> value);

    std::optional<float> _sizes[2];
    bool _overrides[2] = {};
    std::optional<float> _flex;
    bool _ignored = false;
};

} // namespace pelmora
