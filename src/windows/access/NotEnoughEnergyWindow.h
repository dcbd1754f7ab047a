#pragma once

#include "ui/windows/BaseWindowAnimatedPosAlpha.h"

namespace pelmora
{

// UNBUILT
class NotEnoughEnergyWindow : public BaseWindowAnimatedPosAlpha
{
public:
    void Initialize(Callback /*onClosed*/, Callback /*onBuySuccess*/) {}

protected:
    void Build() override {}
};

} // namespace pelmora
