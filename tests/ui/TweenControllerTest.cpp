/*
 * Runs switches between the menu and the game and checks the state they settle in. SetUp starts
 * the UI and binds both views, with the game hidden; each test then asks the controller for
 * switches and calls ExpectToSettleOn while the last one is still under way. The stack, the input
 * and the stage are shared, so windows, locks and frame rate are checked together with the views.
 */
#include "ui/views/TweenController.h"
#include "UiTest.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/input/Input.h"
#include "play/GameController.h"
#include "ui/dialogs/InfoWindow.h"
#include "ui/dialogs/RestartWindow.h"
#include "ui/views/GameViewAnimator.h"
#include "ui/views/MenuViewAnimator.h"

namespace pelmora::test
{

namespace
{

using ScreenType = TweenController::ScreenType;

struct TweenControllerTest : UiTest
{
    void SetUp() override
    {
        StartUi();
        AddView<MenuViewAnimator>("Menu");
        AddView<GameViewAnimator>("Game").HideFast();
        Stage::Current().ProjectServices().BindInstance(
            Root().AddChild("Controller").SetActive(false).Add<GameController>());
    }

    template <class View>
    View& AddView(std::string name)
    {
        // The name matters: ExpectToSettleOn finds the views by "Menu" and "Game".
        View& view = Root().AddChild<Canvas>(std::move(name)).GetNode().template Add<View>();
        Stage::Current().ProjectServices().BindInstance(view);
        return view;
    }

    void ExpectToSettleOn(ScreenType expected)
    {
        const bool game = expected == ScreenType::Game;
        // Input must still be locked here, so call this before the switch has ended.
        EXPECT_FALSE(screen->IsInteractable());
        Wait(1.1);
        EXPECT_TRUE(screen->IsInteractable() && !stack->IsOpenedAny());
        EXPECT_EQ(TweenController::CurrentScreen(), expected);
        EXPECT_EQ(Find(game ? "Game" : "Menu").Position(), Vec2{});
        EXPECT_FALSE(Root().Find(game ? "Menu" : "Game")->IsActive());
        EXPECT_EQ(Input::Current().IsMultiTouch(), game);
        EXPECT_EQ(Stage::Current().TargetFrameRate(), game ? 30 : 60);
    }

    TweenController controller;
};

TEST_F(TweenControllerTest, EachSwitchLeavesOneViewAndNoWindow)
{
    stack->OpenWindow<InfoWindow>();
    controller.StartGame();
    ExpectToSettleOn(ScreenType::Game);

    stack->ShowWindowFast(stack->GetWindow<RestartWindow>());
    stack->ShowWindowFast(stack->GetWindow<InfoWindow>());
    controller.FromWinToMenu();
    // The switch must still hold the lock after this half second.
    Wait(0.5);
    ExpectToSettleOn(ScreenType::Menu);
}

TEST_F(TweenControllerTest, ASwitchThatIsTurnedBackHalfwayEndsOnTheLastOneAskedFor)
{
    controller.StartGame();
    // 0.2 s is well inside the switch, so the way back starts from a half-moved view.
    Wait(0.2);
    controller.FromGameToMenu();
    ExpectToSettleOn(ScreenType::Menu);

    controller.StartTutorialGameFast();
    // No frame passes between the fast start and the way back, and a third request then overtakes
    // that one.
    controller.FromGameToMenu();
    Wait(0.2);
    controller.StartGame();
    ExpectToSettleOn(ScreenType::Game);
}

} // namespace

} // namespace pelmora::test
