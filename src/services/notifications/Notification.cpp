/*
 * Converts a notification into what the plug-in takes: a link, a delay and a repeat period in
 * seconds, besides a text form for reading. The unit tables are indexed by `EnumTimeType` and must
 * keep its order.
 */
#include "services/notifications/Notification.h"

#include "services/notifications/DeepLinksManager.h"

#include <fmt/core.h>

namespace pelmora
{

std::string Notification::Uri() const
{
    return DeepLinksManager::MakeLink(Host, Data);
}

std::int64_t Notification::GetDelay() const
{
    // The division drops fractions: 90.9 seconds ahead gives 90, and a target more than a second
    // past gives a negative number.
    return (TargetTime - DateTime::Now()).Ticks() / TimeSpan::TicksPerSecond;
}

std::int64_t Notification::GetRepeatTimeSpan() const
{
    constexpr std::array<std::int64_t, 6> UnitSeconds{1, 60, 3600, 86'400, 0, 0};
    // An interval of 3 with `Days` gives 3 * 86400 = 259200.
    return RepeatIntervalType ? RepeatInterval * UnitSeconds[static_cast<size_t>(*RepeatIntervalType)] : 0;
}

std::string Notification::ToString() const
{
    constexpr std::array UnitNames{"Seconds", "Minutes", "Hours", "Days", "Weeks", "Months"};
    std::string text = fmt::format("[Notification] Fire time : {0}\nTitle : {1}\nMessage : {2}\n",
                                   TargetTime.ToString("yyyy:MM:dd HH:mm"), Title, Message);
    if (RepeatIntervalType)
        text +=
            fmt::format("Repetition : {0} {1}\n", RepeatInterval, UnitNames[static_cast<size_t>(*RepeatIntervalType)]);
    return text;
}

} // namespace pelmora
