/*
 * Records which items of timed events the player has collected or unlocked and works out from that
 * which events are complete. The events and their items come from the catalogue, the player's
 * finds from the user data, and either is replaced by an empty document until it is loaded, so
 * early questions get "no" or 0. Changes go through ChangeUserData, which holds them back until
 * there is a document to change.
 */
#include "progress/ProgressManager.h"

#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/documents/EventsModel.h"
#include "progress/UserDataModel.h"
#include "services/analytics/AnalyticsController.h"

namespace pelmora
{

namespace
{

constexpr char AllItemsReason[] = "all_items";

/// An empty document until the events have been read.
const EventsModel& Events()
{
    static const EventsModel none;
    const auto catalogue = MainManager::DataManager();
    return catalogue && catalogue->EventsData() ? *catalogue->EventsData() : none;
}

} // namespace

void ProgressManager::CollectEventItem(const std::string& eventKey, const std::string& levelKey, DateTime collectTime,
                                       bool autoSave)
{
    // Reported at once and on each call, even if the item was collected before or the change below
    // has to wait.
    if (const auto analytics = AnalyticsController::Instance())
        analytics->CollectEventItem(eventKey, levelKey);

    // Captures copies, since the change may run long after the arguments are gone.
    ChangeUserData([=, this](UserDataModel& userData) {
        // Asked first, because an event stops being the current one when it is complete.
        const auto current = Events().CurrentEvent();
        // A repeated find keeps its first time and ends here, so it causes neither a save nor a
        // second report of completion.
        if (!userData.EventsProgress[eventKey].emplace(EventItemKey(levelKey), collectTime).second)
            return false;

        const auto analytics = AnalyticsController::Instance();
        // Must follow the insertion, because IsCompletedEvent reads the same document: in an event
        // of three items, the third find is what makes it true.
        if (analytics && current && current->Key() == eventKey && IsCompletedEvent(eventKey))
            analytics->CompleteEvent(eventKey, AllItemsReason, GetCompletedEventsCount(),
                                     GetCollectedItemsCount(eventKey));
        return autoSave;
    });
}

bool ProgressManager::IsCompletedEvent(const std::string& eventKey) const
{
    const auto event = Events().Events.GetOr(eventKey);
    // all_of is true for an empty range, so an event without items has to be ruled out separately.
    return event && !event->Items.empty() && std::ranges::all_of(event->Items, [&](const auto& item) {
               return IsCollectedEventItem(eventKey, item.first);
           });
}

int ProgressManager::GetCompletedEventsCount() const
{
    return static_cast<int>(
        std::ranges::count_if(Events().Events, [this](const auto& event) { return IsCompletedEvent(event.first); }));
}

int ProgressManager::GetCollectedItemsCount(const std::string& eventKey) const
{
    const auto* collected = UserData().EventsProgress.TryGet(eventKey);
    // Counts the stored finds without comparing them with the items that the event has now.
    return collected ? static_cast<int>(collected->size()) : 0;
}

std::optional<std::string> ProgressManager::GetEventKey(const std::string& itemKey) const
{
    for (const auto& [key, event] : Events().Events)
    {
        if (event && event->Items.contains(itemKey))
            return key;
    }
    return std::nullopt;
}

bool ProgressManager::IsCollectedEventItem(const std::string& eventKey, const std::string& itemKey) const
{
    const auto* collected = UserData().EventsProgress.TryGet(eventKey);
    return collected && collected->contains(itemKey);
}

bool ProgressManager::IsCollectedEventItem(const std::string& itemKey) const
{
    const auto eventKey = GetEventKey(itemKey);
    return eventKey && IsCollectedEventItem(*eventKey, itemKey);
}

void ProgressManager::UnlockEventItem(const std::string& itemKey)
{
    const auto eventKey = GetEventKey(itemKey);
    // An item that belongs to no known event is ignored.
    if (!eventKey)
        return;
    ChangeUserData([=](UserDataModel& userData) {
        userData.EventsItemsUnlocked[*eventKey].push_back(itemKey);
        return false;
    });
}

bool ProgressManager::IsUnlockedEventItem(const std::string& itemKey) const
{
    const auto eventKey = GetEventKey(itemKey);
    const auto* unlocked = eventKey ? UserData().EventsItemsUnlocked.TryGet(*eventKey) : nullptr;
    return unlocked && std::ranges::find(*unlocked, itemKey) != unlocked->end();
}

} // namespace pelmora
