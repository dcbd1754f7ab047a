#pragma once

#include "ui/theme/switchers/AThemeSwitcher.h"

namespace pelmora
{

/// Colours the graphic on its node by state and theme.
class ColorSwitcher : public ASwitcher
{
public:
    /// The colours of one theme.
    struct Colors
    {
        Color ActivatedState;
        Color DeactivatedState;

        bool operator==(const Colors&) const = default;
    };

    ColorSwitcher(ThemedColor activated, ThemedColor deactivated) : _colors(ByTheme(activated, deactivated)) {}
    /// The same in both states.
    ColorSwitcher(Color light, Color dark) : _colors{{light, light}, {dark, dark}} {}

    void SetColors(ThemedColor activated, ThemedColor deactivated);

protected:
    void OnSwitched() override;

private:
    static Themed<Colors> ByTheme(ThemedColor activated, ThemedColor deactivated)
    {
        return {{activated.light, deactivated.light}, {activated.dark, deactivated.dark}};
    }

    Themed<Colors> _colors;
};

} // namespace pelmora
