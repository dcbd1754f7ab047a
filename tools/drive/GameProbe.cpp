#include "drive/GameProbe.h"

#include "engine/canvas/input/Input.h"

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

std::string KeyOf(const Node&)
{
    return {}; // UNBUILT
}

std::optional<LevelState> CurrentLevel()
{
    return std::nullopt; // UNBUILT
}

} // namespace pelmora::drive::GameProbe
