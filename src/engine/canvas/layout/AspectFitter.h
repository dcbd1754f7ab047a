#pragma once

#include "engine/canvas/layout/Extent.h"

namespace pelmora
{

/// Keeps its node's width over height. A node that fits in or envelopes its parent is aligned by its pivot.
class AspectFitter : public LayoutComponent
{
public:
    enum class Mode
    {
        WidthControlsHeight,
        HeightControlsWidth,
        FitInParent,
        EnvelopeParent
    };

    AspectFitter(Mode mode, float aspect) : _mode(mode), _aspect(aspect) {}

    AspectFitter& SetAspect(float aspect);

    /// Whether this side follows from the node's other side.
    bool Controls(int axis) const;
    float SizeAlong(int axis) const;
    /// Sizes the node, unless a layout holds it. Returns whether the width was wrong for the height.
    bool Fit(int axis, bool isHeld);

private:
    bool FollowsParent() const { return _mode == Mode::FitInParent || _mode == Mode::EnvelopeParent; }
    float Aspect() const { return _aspect > 0 && std::isfinite(_aspect) ? _aspect : 1; }

    Mode _mode;
    float _aspect;
};

} // namespace pelmora
