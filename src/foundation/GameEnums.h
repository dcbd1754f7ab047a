#pragma once

/// Enumerations that several areas of the game share.
namespace pelmora::GameEnums
{

/// Where a picture was started from.
enum class GamePlacement
{
    None,
    InProgress,
    Bonus,
    Daily,
    Banner,
    WinScreen,
    LoseScreen,
    FirstStart,
    Books,
    Category,
    Tutorial,
    Events
};

/// Where a player's energy and lives switches were frozen.
enum class AbTestPlacement
{
    None,
    TutorialEnd,
    LibraryShow
};

} // namespace pelmora::GameEnums
