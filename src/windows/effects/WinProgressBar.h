#pragma once

#include "ui/widgets/ProgressBar.h"

namespace pelmora
{

/// The star bar of the result screens and the how-to-play overlay: its stars pop up in place instead of flying in.
class WinProgressBar : public ProgressBar
{
public:
    using ProgressBar::ProgressBar;

    /// Shows every point.
    void Initialize() { ShowPoints(Count()); }
    /// The start position is ignored.
    Tween FillAnimation(Vec2 startPosition = {}) override;
};

} // namespace pelmora
