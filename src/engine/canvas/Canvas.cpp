#include "engine/canvas/Canvas.h"

#include "engine/scene/Stage.h"

namespace pelmora
{

Canvas& Canvas::ExpandFrom(Vec2 referenceSize)
{
    _referenceSize = referenceSize;
    FitToScreen();
    return *this;
}

float Canvas::ScaleFactor() const
{
    if (_referenceSize)
        return GetNode().Scale().x;
    const Canvas* outer = GetNode().Parent() ? GetNode().Parent()->GetInParents<Canvas>() : nullptr;
    return outer ? outer->ScaleFactor() : 1;
}

Canvas& Canvas::SetSortingOrder(int order)
{
    _order = order;
    GetNode().MarkChanged();
    return *this;
}

void Canvas::FitToScreen()
{
    const Vec2 screen = Stage::Current().ScreenSize();
    if (!_referenceSize || screen.x <= 0 || screen.y <= 0)
        return;
    const float scale = std::min(screen.x / _referenceSize->x, screen.y / _referenceSize->y);
    GetNode().Place(Anchor::Center, screen / scale).SetScale(scale);
}

void Canvas::OnEnable()
{
    FitToScreen();
    GetNode().MarkChanged();
}

void Canvas::OnDisable()
{
    GetNode().MarkChanged();
}

} // namespace pelmora
