/*
 * Turns the screen's insets into canvas units and hands them to the subclass, on enabling and at
 * each canvas change.
 */
#include "ui/screen/SafeArea.h"

#include "ui/screen/CanvasListener.h"
#include "ui/screen/Screen.h"

namespace pelmora
{

void ASafeArea::OnEnable()
{
    if (!_canvasListener && (_canvasListener = CanvasListener::Above(GetNode())))
        _canvasListener->OnChanged.Subscribe(this, &ASafeArea::UpdateSafeArea);
    UpdateSafeArea();
}

void ASafeArea::UpdateSafeArea()
{
    // Before the first measurement the height is 0 and would be divided by; the listener calls
    // again later.
    if (!_canvasListener || Screen::ScreenHeight() <= 0)
        return;
    // A canvas 1600 units high on a 3200-pixel screen gives 0.5, so a 100-pixel inset becomes 50
    // units.
    const float unitsPerPixel = _canvasListener->GetNode().Height() / Screen::ScreenHeight();
    ApplySafeArea(Screen::BottomOffset() * unitsPerPixel, Screen::TopOffset() * unitsPerPixel);
}

void SafeAreaHeight::ApplySafeArea(float bottom, float top)
{
    const float growth = _isTop ? top : bottom;
    GetNode().SetSizeDelta(GetNode().SizeDelta() + Vec2{0, growth - std::exchange(_applied, growth)});
}

void SafeAreaOffset::ApplySafeArea(float bottom, float top)
{
    // A top inset pushes down, hence the minus sign.
    const float shift = _isTop ? -top : bottom;
    GetNode().SetY(GetNode().Position().y + shift - std::exchange(_applied, shift));
}

void SafeAreaResizer::ApplySafeArea(float bottom, float top)
{
    if (_useMax)
        bottom = top = std::max(bottom, top);
    GetNode().SetMargins({.top = top, .bottom = bottom});
}

} // namespace pelmora
