#pragma once

#include "content/documents/EventInfo.h"
#include "content/documents/IVersionedData.h"

namespace pelmora
{

/// Every timed event, by key.
class EventsModel : public IVersionedData
{
public:
    bool Parse(std::string_view text) override;

    /// The first event that is running and that the player has not completed; null when there is none.
    std::shared_ptr<EventInfo> CurrentEvent() const;
    void SortByStartDate();

    static constexpr std::string_view ClassName = "EventsModel";
    void Describe(nrbf::Members& member);

    OrderedMap<std::string, std::shared_ptr<EventInfo>> Events;
};

} // namespace pelmora
