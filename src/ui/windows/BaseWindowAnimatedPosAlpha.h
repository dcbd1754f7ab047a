#pragma once

#include "ui/windows/BaseWindow.h"

namespace pelmora
{

/// A window that slides and fades at once.
class BaseWindowAnimatedPosAlpha : public BaseWindow
{
public:
    using BaseWindow::Hide;
    using BaseWindow::Show;

    void HideFast() override;
    void ShowFast() override;
    Sequence Hide() override;
    Sequence Show() override;

protected:
    Side _showSide = Side::Top;
    Side _hideSide = Side::Bottom;
    /// How far it travels, in screens.
    float _multiplierPos = 1;

private:
    Vec2 OffScreen(Side side) const;
};

} // namespace pelmora
