#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Container.h"
#include "menu/TabScreen.h"
#include "ui/views/MenuWindowTab.h"

#include <string>

namespace pelmora
{

class GameManager;
class MenuWindowTabController;
class TutorialWindow;
class TweenController;
class WindowsManager;

/// The screen between pictures. It decides what a run opens with, and shows the place that a caller asks for.
class Menu : public Component
{
public:
    using TabScreen = pelmora::TabScreen;

    /// The place shown last, which is where the way back from a level leads. Each page writes it as it activates.
    static TabScreen Screen;

    /// Builds the menu under `view`, and binds it, its tab bar and its library page.
    static Menu& Build(Node& view, Container& services);

    /// Leaves the game screen first, if that is showing. Throws for `daily_trophies`.
    void SelectTab(TabScreen type, bool byButton);
    /// Chooses the page that the menu comes back with, without activating it. Only the first call of a run counts.
    void Init(MenuWindowTabType tabType);
    /// Shows the collections page and, if there is such a collection, its window.
    void OpenBook(const std::string& key);
    void ShowTutorial(bool fromSettings);
    void ShowStatusBar(bool active);

protected:
    void OnStart() override;

private:
    Routine Start();

    Inject<TweenController> _tweenController;
    Inject<WindowsManager> _windowsManager;
    Inject<GameManager> _gameManager;
    Ref<MenuWindowTabController> _menuWindowTabController;
    Ref<TutorialWindow> _tutorialWindow;
    Ref<Node> _statusbar;
    bool _isInited = false;
};

} // namespace pelmora
