/*
 * Puts the playing scene together in a fixed order: services first, then one canvas that holds the
 * backdrop, the menu and the game screen. The same container is passed to both builders. The
 * menu's view and the two game components are added to it as they are made.
 */
#include "app/MainScene.h"

#include "app/GameConstants.h"
#include "app/installers/MainSceneInstaller.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/input/Button.h"
#include "engine/scene/Scene.h"
#include "menu/Menu.h"
#include "play/GameController.h"
#include "play/GameManager.h"
#include "play/field/GameScreen.h"
#include "ui/kit/Pieces.h"
#include "ui/views/MenuViewAnimator.h"

namespace pelmora
{

namespace
{

void BuildMenu(Node& canvas, Container& services)
{
    MenuViewAnimator& view = canvas.AddChild<Canvas>("Menu").GetNode().AddChild<MenuViewAnimator>("MenuView");
    // The view goes into the container before the menu is built, so that the menu's parts can ask
    // for it.
    services.BindInstance(view);
    Menu::Build(view.GetNode(), services);
}

void BuildGameScreen(Node& canvas, Container& services)
{
    const GameScreen screen = GameScreen::Build(canvas, services);
    // The controller works on parts of the screen, so the screen has to be built before it.
    services.BindInstance(canvas.Add<GameController>(GameController::Parts{screen.menuButton, screen.picturesGroup}));
    services.BindInstance(canvas.Add<GameManager>());
}

} // namespace

void BuildMainScene(Scene& scene)
{
    MainSceneInstaller::InstallBindings(scene);
    // Only what the installer has bound is there at this point; the instances bound by the two
    // builders follow later.
    scene.Services().Initialize();

    Node& canvas = scene.Root()
                       .AddChild<Canvas>("Screens")
                       .ExpandFrom(GameConstants::CanvasSize, GameConstants::ShortestCanvasHeight)
                       .GetNode();
    kit::Backdrop(canvas);
    BuildMenu(canvas, scene.Services());
    BuildGameScreen(canvas, scene.Services());
}

} // namespace pelmora
