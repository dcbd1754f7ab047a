#pragma once

#include "ui/windows/BaseWindowAnimatedPos.h"

namespace pelmora
{

/// Explains, from the consent window, what the game collects and what the player can do about it.
class GDPRWarningWindow : public BaseWindowAnimatedPos
{
protected:
    void Build() override;
};

} // namespace pelmora
