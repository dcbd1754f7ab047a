/*
 * Reads a schedule entry from JSON and writes one as text. Only a value that is not an object
 * makes `Read` fail; other bad input shows in `Enable`.
 */
#include "services/notifications/RemoteNotification.h"

#include "engine/io/Json.h"

#include <fmt/core.h>

namespace pelmora
{

bool Read(const Json& value, RemoteNotification& entry)
{
    if (!value.is_object())
        return false;
    json::ReadMember(value, "key", entry.Key);
    json::ReadMember(value, "schedule_on_start", entry.IsOnStart);
    json::ReadMember(value, "schedule_on_pause", entry.IsOnPause);
    json::ReadMember(value, "localization", entry.Localization);
    // A negative interval becomes 0, which means no repetition.
    entry.RepeatInterval = std::max(json::Get<int>(value, "repeat_interval"), 0);

    // The fixed date only completes the text for the date parser and is cut off again by
    // `TimeOfDay`; a missing time means midnight.
    const auto time = DateTime::Parse("2000-01-01T" + json::Get<std::string>(value, "time", "00:00:00"));
    entry.Time = time.value_or(DateTime()).TimeOfDay();
    const auto startDate = json::Get<std::string>(value, "start_date");
    entry.StartDate = DateTime::Parse(startDate);

    // An empty start date is allowed, so only text that fails to parse disables the entry.
    entry.Enable =
        json::Get<bool>(value, "enable") && !entry.Key.empty() && time && (startDate.empty() || entry.StartDate);
    return true;
}

std::string RemoteNotification::ToString() const
{
    return fmt::format("Key = {0}\nEnable = {1}\nTime = {2}\nStartDate = {3}\nRepeatInterval = {4}\n", Key, Enable,
                       Time.ToString("hh:mm:ss"), StartDate ? StartDate->ToString() : "", RepeatInterval) +
           fmt::format("IsOnStart = {0}\nIsOnPause = {1}", IsOnStart, IsOnPause);
}

} // namespace pelmora
