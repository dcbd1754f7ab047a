/*
 * Recolours vertices by where they lie in the node's rectangle along one axis, and lets one
 * vertical gradient take over part of another's colours, once, on start.
 */
#include "ui/effects/GradientEffects.h"

namespace pelmora
{

namespace
{

void Paint(std::span<Vertex> vertices, const Rect& rect, int axis, Color from, Color to)
{
    const float length = rect.Size()[axis];
    // A rectangle without length gets `from` throughout, which avoids a division by zero.
    for (Vertex& vertex : vertices)
        vertex.color = Lerp(from, to, length > 0 ? Clamp01((vertex.position[axis] - rect.Min()[axis]) / length) : 0);
}

} // namespace

void HorizontalGradientEffect::ModifyMesh(std::span<Vertex> vertices)
{
    Paint(vertices, GetNode().LocalRect(), 0, _leftColor, _rightColor);
}

void VerticalGradientEffect::ModifyMesh(std::span<Vertex> vertices)
{
    Paint(vertices, GetNode().LocalRect(), 1, bottomColor, topColor);
}

void LerpedGradientSetter::OnStart()
{
    VerticalGradientEffect& target = *_gradientEffect;
    const VerticalGradientEffect& source = *_gradientEffectSource;
    const float sourceHeight = source.GetNode().Height();
    // The share of the source's height that the target leaves free: 300 against 400 gives 0.25, so
    // with _up the target's bottom colour lies a quarter of the way from the source's bottom to
    // its top.
    const float uncovered = sourceHeight > 0 ? Clamp01(1 - target.GetNode().Height() / sourceHeight) : 0;

    target.topColor = _up ? source.topColor : Lerp(source.topColor, source.bottomColor, uncovered);
    target.bottomColor = _up ? Lerp(source.bottomColor, source.topColor, uncovered) : source.bottomColor;
    target.Refresh();
}

} // namespace pelmora
