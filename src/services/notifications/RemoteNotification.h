#pragma once

#include "content/documents/LocalizationTable.h"
#include "engine/core/DateTime.h"
#include "engine/io/JsonFwd.h"

#include <optional>

namespace pelmora
{

/// One entry of the schedule of notifications.
struct RemoteNotification
{
    std::string ToString() const;

    std::string Key;
    bool Enable = false;
    bool IsOnStart = false;
    bool IsOnPause = false;
    /// The time of day of a start entry; the delay of a hint.
    TimeSpan Time;
    /// The first day of a series.
    std::optional<DateTime> StartDate;
    /// In days; 0 for a single notification.
    int RepeatInterval = 0;
    LocalizationTable Localization;
};

/// An entry without a key, or with a date or time that cannot be read, comes out disabled.
bool Read(const Json& value, RemoteNotification& entry);

} // namespace pelmora
