#pragma once

#include "ui/windows/BaseWindow.h"

namespace pelmora
{

/// A window that fades in and out.
class BaseWindowAnimatedAlpha : public BaseWindow
{
public:
    void HideFast() override;
    void ShowFast() override;
    Sequence Hide() override;
    Sequence Show() override;
    Sequence Hide(Side) override { return Hide(); }
    Sequence Show(Side) override { return Show(); }
};

} // namespace pelmora
