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

/// What the player owns as the running game sees it.
struct Possessions
{
    int coins = 0;
    int hints = 0;
    /// Library and collection pictures.
    std::vector<std::string> finished;
    std::vector<std::string> unlockedPictures;
    std::vector<std::string> unlockedBooks;
    std::vector<std::string> completedBooks;
};
/// Empty until the progress and the user data are loaded.
std::optional<Possessions> CurrentPossessions();

} // namespace pelmora::drive::GameProbe
