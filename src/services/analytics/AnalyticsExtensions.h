#pragma once

#include "foundation/GameEnums.h"
#include "menu/TabScreen.h"
#include "play/IGameplay.h"
#include "ui/theme/DeviceThemeWrapper.h"

namespace pelmora
{

class LevelInfo;

/// The names under which events report the game's enumerations. A value without one throws `std::out_of_range`.
namespace AnalyticsExtensions
{

/// Also the placement string that a picture is started with.
std::string ToAnalyticString(GameEnums::GamePlacement placement);
std::string ToAnalyticString(GameEnums::AbTestPlacement placement);
std::string ToAnalyticString(IGameplay::GameType type, const LevelInfo& picture);
std::string ToAnalyticString(DeviceThemeWrapper::ThemeMode theme);
std::string ToAnalyticString(TabScreen screen);

} // namespace AnalyticsExtensions

} // namespace pelmora
