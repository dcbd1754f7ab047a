#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

/// Shows its node, the shadow under a header, once a list has scrolled away from its top.
class ScrollShadow : public Component
{
public:
    /// For a scroll view's `OnValueChanged`.
    void OnScrolled(Vec2 normalizedPosition);
    void SetShown(bool shown);
};

} // namespace pelmora
