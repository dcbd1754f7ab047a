#pragma once

namespace pelmora
{

/// The places of the main menu that can be asked for.
enum class TabScreen
{
    library,
    daily,
    settings,
    bonus,
    inProgress,
    completed,
    collections,
    current_event,
    last_events,
    daily_trophies
};

} // namespace pelmora
