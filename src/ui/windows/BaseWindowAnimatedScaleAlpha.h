#pragma once

#include "ui/windows/BaseWindow.h"

namespace pelmora
{

/// A window that pops in, swelling a little as it appears, and fades out.
class BaseWindowAnimatedScaleAlpha : public BaseWindow
{
public:
    using BaseWindow::Hide;
    using BaseWindow::Show;

    void HideFast() override;
    void ShowFast() override;
    Sequence Hide() override;
    Sequence Show() override;

protected:
    float _scaleFactor = 1.1f;
};

} // namespace pelmora
