#pragma once

#include "ui/windows/BaseWindow.h"

namespace pelmora
{

/// A window that slides in and out.
class BaseWindowAnimatedPos : public BaseWindow
{
public:
    void ShowFast() override;
    Sequence Hide() override { return Hide(_hideSide); }
    Sequence Show() override { return Show(_showSide); }
    Sequence Hide(Side to) override;
    Sequence Show(Side from) override;

protected:
    Side _showSide = Side::Top;
    Side _hideSide = Side::Bottom;
    /// How far it travels, in screens.
    float _multiplierPos = 1;

private:
    Vec2 OffScreen(Side side) const;
};

} // namespace pelmora
