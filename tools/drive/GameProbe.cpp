#include "drive/GameProbe.h"

#include "engine/canvas/input/Input.h"
#include "ui/lists/BaseInfoView.h"

namespace pelmora::drive::GameProbe
{

std::string ScreenName()
{
    return "Splash"; // UNBUILT
}

std::vector<std::string> OpenWindows()
{
    return {}; // UNBUILT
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
