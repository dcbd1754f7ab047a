/*
 * Answers questions about events from the events document and the player's progress, and keeps no
 * state of its own. Running and Past check IsLoaded at each call, so they can be asked at any
 * time.
 */
#include "menu/events/EventQueries.h"

#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/documents/EventsModel.h"
#include "progress/ProgressManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace pelmora
{

bool EventQueries::IsLoaded()
{
    return MainManager::DataManager() && MainManager::DataManager()->EventsData();
}

std::shared_ptr<EventInfo> EventQueries::Running()
{
    return IsLoaded() ? MainManager::DataManager()->EventsData()->CurrentEvent() : nullptr;
}

std::vector<std::shared_ptr<EventInfo>> EventQueries::Past()
{
    if (!IsLoaded())
        return {};

    auto events = MainManager::DataManager()->EventsData()->Events.Values();
    // Drops null entries and events that are neither over nor completed: one that ends tomorrow
    // stays only if it is completed. The time is read once, so all are judged by the same moment.
    std::erase_if(events, [now = DateTime::Now()](const auto& event) {
        return !event || (event->EndDate() >= now && !MainManager::ProgressManager()->IsCompletedEvent(event->Key()));
    });
    std::ranges::stable_sort(events, std::greater{}, &EventInfo::StartDate);
    return events;
}

float EventQueries::Progress(const EventInfo& event)
{
    // Avoids a division by zero.
    if (event.Items.empty())
        return 0;
    const int collected = MainManager::ProgressManager()->GetCollectedItemsCount(event.Key());
    // 3 of 4 items give 0.75.
    return static_cast<float>(collected) / static_cast<float>(event.Items.size());
}

std::string EventQueries::PercentText(float share)
{
    // Multiplied as a double: a third times 100 rounds up in a float's last digit.
    return fmt::format("{:.7g}%", share * 100.0);
}

} // namespace pelmora
