/*
 * Each Apply passes the value looked up for the current aspect to one property of the node, or of
 * the canvas or label on it.
 */
#include "ui/adapters/AspectDependentGeometry.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Label.h"

namespace pelmora
{

void AspectDependentAnchoredPosition::Apply(Vec2 value)
{
    GetNode().SetPosition(value);
}

void AspectDependentLocalPosition::Apply(Vec2 value)
{
    GetNode().SetLocalPosition(value);
}

void AspectDependentSizeDelta::Apply(Vec2 value)
{
    GetNode().SetSizeDelta(value);
}

void AspectDependentPivot::Apply(Vec2 value)
{
    GetNode().SetPivot(value);
}

void AspectDependentXAnchors::Apply(Vec2 value)
{
    // Only x comes from the pair, so {0.1, 0.9} spans the middle 80% of the parent's width; the y
    // anchors are written back as they were.
    GetNode().SetAnchors({value.x, GetNode().AnchorMin().y}, {value.y, GetNode().AnchorMax().y});
}

void AspectDependentScale::Apply(float value)
{
    GetNode().SetScale(value);
}

void AspectDependentCanvasScaler::Apply(float value)
{
    auto* canvas = GetNode().Get<Canvas>();
    // The table gives the width alone; a canvas without a reference size has no height to keep and
    // is left as it is.
    if (canvas && canvas->ReferenceSize())
        canvas->ExpandFrom({value, canvas->ReferenceSize()->y}, canvas->ShortestHeight());
}

void AspectDependentFontSize::Apply(float value)
{
    if (auto* label = GetNode().Get<Label>())
    {
        TextStyle style = label->Style();
        // Under the default rounding mode 24.5 becomes 24 and 25.5 becomes 26.
        style.size = std::nearbyint(value);
        label->SetStyle(style);
    }
}

} // namespace pelmora
