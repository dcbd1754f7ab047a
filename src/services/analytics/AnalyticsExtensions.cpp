/*
 * Turns enumeration values into the names that events carry. Each overload passes its list of
 * names to one shared lookup, which uses the value as an index, so a list must keep the order of
 * its enumeration, without gaps.
 */
#include "services/analytics/AnalyticsExtensions.h"

#include "content/documents/LevelInfo.h"

namespace pelmora
{

namespace
{

std::string NameOf(auto value, std::initializer_list<const char*> names, const char* parameter)
{
    // A negative value becomes a huge index, so the single check below catches both ends of the
    // range.
    const auto index = static_cast<size_t>(value);
    if (index >= names.size())
        throw std::out_of_range(parameter);
    return names.begin()[index];
}

} // namespace

std::string AnalyticsExtensions::ToAnalyticString(GameEnums::GamePlacement placement)
{
    return NameOf(placement,
                  {"none", "in_progress", "bonus", "daily", "banner", "win_screen", "lose_screen", "first_start",
                   "collection", "category", "tutorial"},
                  "placement");
}

std::string AnalyticsExtensions::ToAnalyticString(GameEnums::AbTestPlacement placement)
{
    return NameOf(placement, {"none", "tutorial_end", "library_show"}, "placement");
}

std::string AnalyticsExtensions::ToAnalyticString(IGameplay::GameType type, const LevelInfo& picture)
{
    // Hard mode outranks the game type: a hard daily picture is "special", not "daily". Pictures
    // from a book skip this and are named by their type.
    if (!picture.FromBook() && picture.IsHardMode())
        return "special";
    return NameOf(type, {"standart", "bonus", "daily", "tutorial", "premium", "time_limited"}, "type");
}

std::string AnalyticsExtensions::ToAnalyticString(DeviceThemeWrapper::ThemeMode theme)
{
    return NameOf(theme, {"auto", "light", "dark"}, "theme");
}

std::string AnalyticsExtensions::ToAnalyticString(TabScreen screen)
{
    return NameOf(screen,
                  {"all", "daily", "settings", "bonus", "in_progress", "completed", "collections", "current_event",
                   "last_events", "daily_trophies"},
                  "screen");
}

} // namespace pelmora
