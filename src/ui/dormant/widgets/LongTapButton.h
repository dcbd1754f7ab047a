#pragma once

#include "engine/canvas/input/HitArea.h"
#include "engine/tween/Tween.h"

namespace pelmora
{

/// Tells a tap from a long press; one press raises at most one of the two events.
class LongTapButton : public HitArea
{
public:
    /// In seconds.
    float longPressTime = 0.6f;
    Event<> onClick;
    Event<> onLongClick;

    bool HandlesPress() const override { return true; }
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override { _clickTweener.Kill(); }
    void OnPointerClick(const Pointer&) override;

private:
    void OnLongPress();

    Tween _clickTweener;
    bool _longTapped = false;
};

} // namespace pelmora
