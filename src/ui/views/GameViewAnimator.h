#pragma once

#include "ui/views/ViewAnimatorPos.h"

namespace pelmora
{

/// The view of a level, which comes in from the right. The zoomable pictures lie somewhere under its node.
class GameViewAnimator : public ViewAnimatorPos
{
public:
    GameViewAnimator() : ViewAnimatorPos(Side::Right, Side::Right) {}

protected:
    void OnStartShow() override;
};

} // namespace pelmora
