/*
 * Moves between the menu and the level by driving the two view animators, the windows, the input
 * lock and the game controller. An animated switch locks input first, starts the slides and
 * unlocks in a closing callback. The current screen is one variable for the whole program, and the
 * closing callbacks read it again because it may have changed during the slide.
 */
#include "ui/views/TweenController.h"

#include "engine/core/Memory.h"
#include "engine/core/Statics.h"
#include "menu/Menu.h"
#include "play/GameController.h"
#include "ui/screen/Screen.h"
#include "ui/views/GameViewAnimator.h"
#include "ui/views/MenuViewAnimator.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

namespace
{
TweenController::ScreenType currentScreen = TweenController::ScreenType::Menu;
const StaticReset reset([] { currentScreen = TweenController::ScreenType::Menu; });
} // namespace

TweenController::ScreenType TweenController::CurrentScreen()
{
    return currentScreen;
}

Sequence TweenController::StartGame()
{
    _gameController->Dispose();
    _screen->DisableInteractions();
    _menuViewAnimator->Hide();
    _gameViewAnimator->Show();
    _windowsManager->CloseAllFast();
    currentScreen = ScreenType::Game;
    // The slides play on their own; this sequence only waits for as long as they take and then
    // unlocks.
    return Sequence(this).AppendInterval(WindowsManager::ANIMATION_TIME).AppendCallback([this] {
        _screen->EnableInteractions();
        // Multitouch stays off if the menu has become the current screen during the wait.
        _screen->SetActiveMultitouch(currentScreen == ScreenType::Game);
    });
}

void TweenController::StartTutorialGameFast()
{
    _menuViewAnimator->HideFast();
    _gameViewAnimator->ShowFast();
    currentScreen = ScreenType::Game;
    _screen->SetActiveMultitouch(true);
}

Sequence TweenController::FromGameToMenu()
{
    LockForMenu();
    _gameViewAnimator->Hide();
    _menuViewAnimator->Show();
    _windowsManager->CloseAllFast();
    currentScreen = ScreenType::Menu;
    return Sequence(this).AppendInterval(WindowsManager::ANIMATION_TIME).AppendCallback([this] { EndLevel(); });
}

Sequence TweenController::FromWinToMenu()
{
    LockForMenu();
    return CloseTopAndShowMenu().AppendCallback([this] {
        _windowsManager->CloseAllFast();
        EndLevel();
    });
}

Sequence TweenController::FromWinToMenu(TabScreen tab, Callback callback)
{
    LockForMenu();
    // Selected before the slide, so that the menu comes in with this page already chosen.
    _menu->SelectTab(tab, false);
    return CloseTopAndShowMenu().AppendCallback([this, callback] {
        EndLevel();
        Call(callback);
    });
}

void TweenController::LockForMenu()
{
    _screen->DisableInteractions();
    _screen->SetActiveMultitouch(false);
}

Sequence TweenController::CloseTopAndShowMenu()
{
    // The menu counts as current only after the closing window and the joined slide have both
    // ended, and the caller's callbacks wait one `ANIMATION_TIME` more.
    return Sequence(this)
        .Append(_windowsManager->CloseLast(Side::Right))
        .Join(_menuViewAnimator->Show())
        .AppendCallback([] { currentScreen = ScreenType::Menu; })
        .AppendInterval(WindowsManager::ANIMATION_TIME);
}

void TweenController::EndLevel()
{
    _screen->EnableInteractions();
    // A link may have started the next level during the switch.
    if (currentScreen == ScreenType::Game)
        return;
    _gameController->Dispose();
    // After a win this is what hides the game view, since neither `FromWinToMenu` slides it out.
    _gameViewAnimator->HideFast();
    Memory::ReturnFreed();
}

} // namespace pelmora
