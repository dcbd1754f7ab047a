#include "ui/views/MenuViewAnimator.h"

#include "engine/scene/Stage.h"
#include "menu/MenuWindowTabController.h"
#include "ui/audio/AudioManager.h"

namespace pelmora
{

namespace
{
constexpr int MenuFrameRate = 60;
}

void MenuViewAnimator::OnStartShow()
{
    if (_menuWindowTabController)
    {
        _menuWindowTabController->ActiveTabsPanel(true);
        _menuWindowTabController->OnActivate(true);
    }
    AudioManager::StartPlayBackgroundMusic();
    AudioManager::PlayMusic();
    Stage::Current().SetTargetFrameRate(MenuFrameRate);
}

void MenuViewAnimator::OnStartHide()
{
    if (!_menuWindowTabController)
        return;
    _menuWindowTabController->OnDeactivate();
    // The page has gone at once, and its tab bar goes with it; sliding on alone, it would linger at the left edge
    // of a layout that stands in the middle of a wide window.
    _menuWindowTabController->ActiveTabsPanel(false);
}

} // namespace pelmora
