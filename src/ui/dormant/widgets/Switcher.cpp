/*
 * Moves the knob and blends the background between the two looks, at once or over switchTime, with
 * Locked held while the slide runs.
 */
#include "ui/dormant/widgets/Switcher.h"

#include "engine/tween/Animate.h"

namespace pelmora
{

void Switcher::SetState(bool value, bool fast)
{
    // Value starts empty, so the first request goes through even when it is false.
    if (Locked || Value == value)
        return;
    Value = value;
    if (fast)
        return Show(value, 1, 1);

    Locked = true;
    Animate::Value(this, 0, 1, _settings.switchTime, [this, value](float t) { Show(value, _settings.curve(t), t); })
        .SetEase(Ease::Linear)
        .OnComplete([this, value] {
            // The curve need not end at 1, so the final look is set outright.
            Show(value, 1, 1);
            Locked = false;
        });
}

void Switcher::Show(bool value, float moved, float tinted)
{
    const Vec2 off = _settings.disabledPosition->Position();
    const Vec2 on = _settings.enabledPosition->Position();
    // Switching off runs the same path backwards: at moved 0.25 the knob stands 0.75 of the way
    // from off to on.
    _settings.pointer->SetPosition(Lerp(off, on, value ? moved : 1 - moved));
    if (_settings.background)
        _settings.background->SetColor(
            Lerp(_settings.disabledColor, _settings.enabledColor, value ? tinted : 1 - tinted));
}

} // namespace pelmora
