#include "drive/GameProbe.h"

#include "app/MainManager.h"
#include "app/splash/SplashScreen.h"
#include "engine/canvas/input/Input.h"
#include "engine/scene/Stage.h"
#include "ui/views/TweenController.h"
#include "ui/windows/WindowsManager.h"
#include "ui/lists/BaseInfoView.h"

namespace pelmora::drive::GameProbe
{

std::string ScreenName()
{
    const SplashScreen* splash = Stage::Current().Find<SplashScreen>();
    if (!splash || splash->IsShowing())
        return "Splash";
    return TweenController::CurrentScreen() == TweenController::ScreenType::Game ? "Game" : "Menu";
}

std::vector<std::string> OpenWindows()
{
    // UNBUILT: the how-to-play overlay and a full-screen ad.
    const Ref<WindowsManager>& windows = MainManager::WindowsManager();
    return windows ? windows->OpenedNames() : std::vector<std::string>();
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
