#pragma once

#include "drive/ScreenState.h"

namespace pelmora
{
class Node;
}

/// All that the driver knows of the game itself, as opposed to the engine.
namespace pelmora::drive::GameProbe
{

/// "Splash", "Menu" or "Game".
std::string ScreenName();
/// Class names, bottom first. The how-to-play overlay and a full-screen ad count as windows.
std::vector<std::string> OpenWindows();
bool IsInputLocked();
/// The key of the picture, collection, event or category that the control's cell shows; empty for other controls.
std::string KeyOf(const Node& control);
/// Empty unless a level's markers exist.
std::optional<LevelState> CurrentLevel();

} // namespace pelmora::drive::GameProbe
