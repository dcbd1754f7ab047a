#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace pelmora
{

/// Colours the graphic on its node from left to right, in place of its own colour.
class HorizontalGradientEffect : public MeshEffect
{
public:
    HorizontalGradientEffect(Color left, Color right) : _leftColor(left), _rightColor(right) {}

    void ModifyMesh(std::span<Vertex> vertices) override;

private:
    Color _leftColor;
    Color _rightColor;
};

/// Colours the graphic on its node from top to bottom, in place of its own colour.
class VerticalGradientEffect : public MeshEffect
{
public:
    VerticalGradientEffect(Color top, Color bottom) : topColor(top), bottomColor(bottom) {}

    Color topColor;
    Color bottomColor;

    /// Call it after changing a colour.
    void Refresh() { MarkMeshDirty(); }
    void ModifyMesh(std::span<Vertex> vertices) override;
};

/// Gives a shorter gradient the colours of the stretch of a taller one that it covers: at the top with `up`, else at
/// the bottom.
class LerpedGradientSetter : public Component
{
public:
    LerpedGradientSetter(VerticalGradientEffect& target, VerticalGradientEffect& source, bool up)
        : _gradientEffect(target), _gradientEffectSource(source), _up(up)
    {}

protected:
    void OnStart() override;

private:
    Ref<VerticalGradientEffect> _gradientEffect;
    Ref<VerticalGradientEffect> _gradientEffectSource;
    bool _up;
};

} // namespace pelmora
