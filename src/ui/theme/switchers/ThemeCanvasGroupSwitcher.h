#pragma once

#include "ui/theme/switchers/AThemeSwitcher.h"

namespace pelmora
{

/// Gives the fade group on its node an alpha for each theme.
class ThemeCanvasGroupSwitcher : public AThemeSwitcher
{
public:
    explicit ThemeCanvasGroupSwitcher(Themed<float> alphas = {1, 1}) : _alphas(alphas) {}

    void SetAlphas(Themed<float> alphas);

protected:
    void OnSwitched() override;

private:
    Themed<float> _alphas;
};

} // namespace pelmora
