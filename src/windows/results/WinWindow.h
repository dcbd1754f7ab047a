#pragma once

#include "ui/windows/BaseWindowAnimatedAlpha.h"

namespace pelmora
{

// UNBUILT
class WinWindow : public BaseWindowAnimatedAlpha
{
protected:
    void Build() override {}
};

} // namespace pelmora
