#pragma once

#include "content/documents/LevelInfo.h"
#include "content/documents/LocalizationTable.h"

namespace pelmora
{

/// Something to collect during an event, hidden in one difference of one picture.
class EventItem : public iInfoForDynamicLibrary
{
public:
    const std::string& Key() const override { return key; }

    static constexpr std::string_view ClassName = "EventItem";
    void Describe(nrbf::Members& member);
    friend bool Read(const Json& value, EventItem& item);

    int ZoneId = 0;
    /// "event_" followed by the key of the picture.
    std::string key;
};

/// A timed event: items to find between two dates, and a reward picture for finding them all.
class EventInfo : public iInfoForDynamicLibrary
{
public:
    const std::string& Key() const override { return key; }
    // A date that is missing or unreadable is the maximum date: such an event never starts, or never ends.
    DateTime StartDate() const;
    DateTime EndDate() const;
    /// In the player's language.
    std::string Title() const;
    std::string ToString() const;

    static constexpr std::string_view ClassName = "EventInfo";
    void Describe(nrbf::Members& member);
    friend bool Read(const Json& value, EventInfo& event);

    std::string key;
    OrderedMap<std::string, std::shared_ptr<EventRewardLevelInfo>> Reward;
    LocalizationTable Localization;
    OrderedMap<std::string, std::shared_ptr<EventItem>> Items;

private:
    std::string _startDate;
    std::string _endDate;
    mutable std::optional<DateTime> _startDateTime;
    mutable std::optional<DateTime> _endDateTime;
};

} // namespace pelmora
