#include "drive/GameProbe.h"

#include "app/MainManager.h"
#include "engine/canvas/input/Input.h"
#include "ui/lists/BaseInfoView.h"
#include "engine/scene/Stage.h"
#include "ui/views/TweenController.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora::drive::GameProbe
{

std::string ScreenName()
{
    // The start-up scene is the oldest until it is unloaded, which is when the splash has faded.
    if (Stage::Current().ActiveScene().Index() <= 0)
        return "Splash";
    return TweenController::CurrentScreen() == TweenController::ScreenType::Game ? "Game" : "Menu";
}

std::vector<std::string> OpenWindows()
{
    const Ref<WindowsManager>& stack = MainManager::WindowsManager();
    // UNBUILT: the how-to-play overlay and a full-screen ad.
    return stack ? stack->OpenedNames() : std::vector<std::string>();
}

bool IsInputLocked()
{
    return !Input::Current().IsEnabled();
}

std::string KeyOf(const Node& control)
{
    const InfoView* cell = control.GetInParents<InfoView>();
    return cell ? cell->Key() : std::string();
}

std::optional<LevelState> CurrentLevel()
{
    return std::nullopt; // UNBUILT
}

} // namespace pelmora::drive::GameProbe
