#pragma once

#include "ui/windows/BaseWindowAnimatedScaleAlpha.h"

namespace pelmora
{

/// A short tip on how to play.
class TooltipWindow : public BaseWindowAnimatedScaleAlpha
{
protected:
    void Build() override;
};

} // namespace pelmora
