/*
 * Fits a root canvas to the viewport by scaling its node, and sizes that node in units so that it
 * covers the whole viewport. A nested canvas has no reference size; it is left unscaled and
 * reports the scale of the canvas around it.
 */
#include "engine/canvas/Canvas.h"

#include "engine/scene/Stage.h"

#include <algorithm>

namespace pelmora
{

namespace
{
/// Height over width of a small tablet and of the squarest phone.
constexpr float TabletShape = 4.0f / 3;
constexpr float PhoneShape = 16.0f / 9;
} // namespace

Canvas& Canvas::ExpandFrom(Vec2 referenceSize)
{
    return ExpandFrom(referenceSize, referenceSize.y);
}

Canvas& Canvas::ExpandFrom(Vec2 referenceSize, float shortestHeight)
{
    _referenceSize = referenceSize;
    _shortestHeight = std::min(shortestHeight, referenceSize.y);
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
    const Vec2 screen = Stage::Current().Viewport().Size();
    if (!_referenceSize || screen.x <= 0 || screen.y <= 0)
        return;
    // Take a reference of 900 by 1600 and a shortest height of 1200. On 450 by 800 pixels the
    // width decides, min(0.5, 0.67), and 900 by 1600 units show; on 600 by 800 the height does,
    // min(0.67, 0.5), and 1200 by 1600 show.
    const float scale = std::min(screen.x / _referenceSize->x, screen.y / LeastHeight(screen));
    GetNode().Place(Anchor::Center, screen / scale).SetScale(scale);
}

float Canvas::LeastHeight(Vec2 screen) const
{
    // Runs from 0 at 3:4 to 1 at 9:16. With the same numbers, 900 by 1400 pixels lie halfway, so
    // 1400 units must show.
    const float phoneLike = std::clamp((screen.y / screen.x - TabletShape) / (PhoneShape - TabletShape), 0.0f, 1.0f);
    return _referenceSize->y + (_shortestHeight - _referenceSize->y) * phoneLike;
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
