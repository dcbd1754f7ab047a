#pragma once

#include "ui/windows/BaseWindowAnimatedScaleAlpha.h"

namespace pelmora
{

/// Says that no rewarded video is available.
class AdsNotReadyYetWindow : public BaseWindowAnimatedScaleAlpha
{
protected:
    void Build() override;
};

} // namespace pelmora
