#pragma once

#include "ui/theme/switchers/AThemeSwitcher.h"

namespace pelmora
{

class Graphic;

/// Colours the graphic on its node by theme.
class ThemeColorSwitcher : public AThemeSwitcher
{
public:
    explicit ThemeColorSwitcher(ThemedColor colors = {Color::White(), Color::Black()}) : _colors(colors) {}
    ThemeColorSwitcher(Color light, Color dark) : _colors{light, dark} {}

    const ThemedColor& Colors() const { return _colors; }
    void SetColors(ThemedColor colors);

protected:
    void OnSwitched() override;

private:
    ThemedColor _colors;
};

/// Colours the room that a window wider than the layouts shows beside them.
class ThemeSurroundSwitcher : public ThemeColorSwitcher
{
public:
    using ThemeColorSwitcher::ThemeColorSwitcher;

protected:
    void OnSwitched() override;
};

/// Gives more graphics the same colour.
class ThemeColorMultiSwitcher : public ThemeColorSwitcher
{
public:
    ThemeColorMultiSwitcher(ThemedColor colors, std::vector<Ref<Graphic>> graphics)
        : ThemeColorSwitcher(colors), _graphics(std::move(graphics))
    {}

protected:
    void OnSwitched() override;

private:
    std::vector<Ref<Graphic>> _graphics;
};

} // namespace pelmora
