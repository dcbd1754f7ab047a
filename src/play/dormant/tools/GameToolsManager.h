#pragma once

#include "foundation/dormant/routines/Singletone.h"
#include "play/dormant/tools/GameTool.h"

#include <array>

namespace pelmora
{

/// The three tools and the selected one. A tool that runs out gives way to the unlimited default.
class GameToolsManager : public Object, public Singletone<GameToolsManager>
{
public:
    static constexpr int DefaultIndex = 2;
    static constexpr int TripleToolCount = 3;

    GameToolsManager();

    std::array<GameTool, 3> GameTools{{{GameToolType::TripleHorizontal, TripleToolCount, false},
                                       {GameToolType::TripleVerctical, TripleToolCount, false},
                                       {GameToolType::Single, 0, true}}};
    /// The old tool, the new one, and whether the player chose it.
    Event<GameTool*, GameTool*, bool> SelectionUpdate;

    GameTool& Selected() const { return *_selected; }
    void SetSelected(GameTool& tool, bool byUser);
    void SetupDefault() {}

private:
    GameTool* _selected = &GameTools[DefaultIndex];
};

} // namespace pelmora
