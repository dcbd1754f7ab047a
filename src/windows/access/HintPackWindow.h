#pragma once

#include "ui/windows/BaseWindowAnimatedScaleAlpha.h"

namespace pelmora
{

// UNBUILT
class HintPackWindow : public BaseWindowAnimatedScaleAlpha
{
public:
    void Initialize(Callback /*action*/) {}

protected:
    void Build() override {}
};

} // namespace pelmora
