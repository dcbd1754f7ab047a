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
        _menuWindowTabController->OnActivate(true);
    AudioManager::StartPlayBackgroundMusic();
    AudioManager::PlayMusic();
    Stage::Current().SetTargetFrameRate(MenuFrameRate);
}

void MenuViewAnimator::OnStartHide()
{
    if (_menuWindowTabController)
        _menuWindowTabController->OnDeactivate();
}

} // namespace pelmora
