#pragma once

#include "engine/tween/Tween.h"
#include "ui/theme/switchers/AThemeSwitcher.h"

namespace pelmora
{

/// The colours of a button's states.
struct ButtonColorBlock
{
    Color normal = Color::Clear();
    Color pressed = Color::Clear();
    Color disabled = Color::Clear();
    float colorMultiplier = 1;
    float fadeDuration = 0;
};

/// Colours the graphic on its node by theme and by the state of the button at or above it.
class ThemeButtonColorBlockSwitcher : public AThemeSwitcher
{
public:
    explicit ThemeButtonColorBlockSwitcher(Themed<ButtonColorBlock> colors) : _colors(colors) {}

protected:
    void OnCreated() override;
    void OnSwitched() override { Tint(0); }

private:
    void Tint(float seconds);

    Themed<ButtonColorBlock> _colors;
    bool _pressed = false;
    Tween _fade;
};

} // namespace pelmora
