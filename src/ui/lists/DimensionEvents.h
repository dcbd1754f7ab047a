#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

/// Reports changes of its node's size.
class DimensionEvents : public Component
{
public:
    Event<const Node&> OnDimensionsChange;

    Node& GetRect() const { return GetNode(); }

protected:
    void OnResized() override { OnDimensionsChange.Raise(GetNode()); }
};

} // namespace pelmora
