#pragma once

#include "ui/widgets/ProgressBar.h"

namespace pelmora
{

class ICell;
class IGameplay;
class Level;
class ZoneCircle;

/// The stars of the level being played: each find sends one flying from its marker to the bar.
class GameProgressBar : public ProgressBar
{
public:
    /// The room between the back button and the heart on the narrowest screen.
    static constexpr float Width = 750;

    GameProgressBar();

    void Initialize(const Level& level, IGameplay& gameplay);
    /// The stars and their markers cheer one after another.
    Sequence WinAnimation(const std::vector<Ref<ZoneCircle>>& markers);

private:
    void OnClicked(ICell* cell);
};

} // namespace pelmora
