#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace pelmora
{

/// What a node asks for along one axis, where 0 is the width and 1 the height. Heights are asked once the widths
/// have been given.
struct Extent
{
    enum class Kind
    {
        /// It has no size of its own, and takes what it is given.
        Open,
        /// What its label or its layout needs. It may be stretched or squeezed.
        Content,
        /// The same, but never stretched.
        Fitted,
        Fixed
    };

    /// By the first that applies: its `LayoutItem`, an aspect or size fitter, the size that it was given in code,
    /// its own layout, its label.
    static Extent Of(const Node& node, int axis);
    /// By its own layout or its label alone.
    static Extent OfContent(const Node& node, int axis);
    static Extent Exactly(float size) { return {Kind::Fixed, size, size}; }

    Kind kind = Kind::Open;
    float preferred = 0;
    float minimum = 0;
    /// Its share of the room that is left along a stack.
    float flex = 0;
};

/// The base of whatever takes part in layout: switching it on or off has its node laid out again.
class LayoutComponent : public Component
{
protected:
    void OnEnable() override { GetNode().MarkLayoutDirty(); }
    void OnDisable() override { GetNode().MarkLayoutDirty(); }
};

/// The node's T, unless it is switched off.
template <class T>
T* EnabledOn(const Node& node)
{
    T* component = node.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

} // namespace pelmora
