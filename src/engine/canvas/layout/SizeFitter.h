#pragma once

#include "engine/canvas/layout/Extent.h"

#include <limits>

namespace pelmora
{

/// Sizes its node to what its label or its layout asks for.
class SizeFitter : public LayoutComponent
{
public:
    enum class Axes
    {
        Width,
        Height,
        Both
    };

    static constexpr float NoLimit = std::numeric_limits<float>::infinity();

    explicit SizeFitter(Axes axes) : _axes(axes) {}

    SizeFitter& SetLimits(Vec2 min, Vec2 max = {NoLimit, NoLimit});

    bool Controls(int axis) const { return _axes != (axis == 0 ? Axes::Height : Axes::Width); }
    Extent Measure(int axis) const;
    void Fit(int axis);

private:
    Axes _axes;
    Vec2 _min;
    Vec2 _max{NoLimit, NoLimit};
};

} // namespace pelmora
