/*
 * Moves the selection to the default tool when an updated tool can no longer be used.
 */
#include "play/dormant/tools/GameToolsManager.h"

namespace pelmora
{

GameToolsManager::GameToolsManager()
{
    for (GameTool& tool : GameTools)
    {
        tool.Updated.Subscribe(this, [this, &tool] {
            if (!tool.CanUse())
                SetSelected(GameTools[DefaultIndex], false);
        });
    }
}

void GameToolsManager::SetSelected(GameTool& tool, bool byUser)
{
    // The exchange happens before the event is raised, so listeners already get the new tool from
    // Selected().
    if (&tool != _selected)
        SelectionUpdate.Raise(std::exchange(_selected, &tool), &tool, byUser);
}

} // namespace pelmora
