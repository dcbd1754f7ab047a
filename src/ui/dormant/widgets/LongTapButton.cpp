/*
 * Times each press: the timer started on pointer down raises the long click unless a release or
 * click kills it first, and a click that follows a long press is swallowed.
 */
#include "ui/dormant/widgets/LongTapButton.h"

#include "engine/tween/Animate.h"

namespace pelmora
{

void LongTapButton::OnPointerDown(const Pointer&)
{
    _clickTweener.Kill();
    _clickTweener = Animate::After(this, longPressTime, [this] { OnLongPress(); });
    _longTapped = false;
}

void LongTapButton::OnPointerClick(const Pointer&)
{
    _clickTweener.Kill();
    if (!_longTapped)
        onClick.Raise();
}

void LongTapButton::OnLongPress()
{
    _longTapped = true;
    onLongClick.Raise();
}

} // namespace pelmora
