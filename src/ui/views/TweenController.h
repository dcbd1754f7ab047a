#pragma once

#include "engine/scene/Container.h"
#include "engine/tween/Tween.h"
#include "menu/TabScreen.h"

namespace pelmora
{

class GameController;
class GameViewAnimator;
class Menu;
class MenuViewAnimator;
class Screen;
class WindowsManager;

/// Switches between the menu and the game. Each animated switch locks input until its sequence ends.
class TweenController : public virtual Object
{
public:
    enum class ScreenType
    {
        Menu,
        Game
    };

    static ScreenType CurrentScreen();

    /// Releases the previous level and closes every window.
    Sequence StartGame();
    void StartTutorialGameFast();
    /// Closes every window, and releases the level once it has slid out.
    Sequence FromGameToMenu();
    /// The top window leaves as the menu comes in; the others close at the end.
    Sequence FromWinToMenu();
    /// Selects a page of the menu first.
    Sequence FromWinToMenu(TabScreen tab, Callback callback = {});

private:
    void LockForMenu();
    Sequence CloseTopAndShowMenu();
    void EndLevel();

    Inject<MenuViewAnimator> _menuViewAnimator;
    Inject<GameViewAnimator> _gameViewAnimator;
    Inject<Screen> _screen;
    Inject<WindowsManager> _windowsManager;
    Inject<GameController> _gameController;
    Inject<Menu> _menu;
};

} // namespace pelmora
