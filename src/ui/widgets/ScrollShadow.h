#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

/// Shows its node, the shadow under a header, once a list has scrolled away from its top.
class ScrollShadow : public Component
{
public:
    /// Follows a scroll view's normalised position: it fades out over the last tenth towards the top.
    void OnValueChanged(Vec2 normalizedPosition);
    /// Shown or hidden at once.
    void OnValueChanged(bool shown);
};

} // namespace pelmora
