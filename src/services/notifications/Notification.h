#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"

#include <optional>

namespace pelmora
{

/// A local notification: what it says, when it fires, and the link that a tap on it opens the app with.
struct Notification
{
    enum class EnumTimeType
    {
        Seconds,
        Minutes,
        Hours,
        Days,
        Weeks,
        Months
    };

    std::string Uri() const;
    /// Whole seconds from now.
    std::int64_t GetDelay() const;
    /// In seconds; 0 when it does not repeat, and for weeks and months, which the plug-in cannot count.
    std::int64_t GetRepeatTimeSpan() const;
    Notification Clone() const { return *this; }
    std::string ToString() const;

    /// 0 until it is given one.
    int Id = 0;
    std::optional<OrderedMap<std::string, std::string>> Data;
    std::string Host = "notification";
    std::string Title = "Insert title";
    std::string Message = "Insert message";
    std::optional<EnumTimeType> RepeatIntervalType;
    int RepeatInterval = 0;
    /// Local time.
    DateTime TargetTime;
};

} // namespace pelmora
