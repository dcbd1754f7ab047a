/*
 * Fills an event and its items from JSON or the stored form, and answers for its dates and title.
 * Dates are kept as text and parsed on first use. Keys are handed down from the tables:
 * `EventsModel::Parse` gives the event its key, and `Read` here gives each item its own.
 */
#include "content/documents/EventInfo.h"

#include "content/documents/DocumentParsing.h"
#include "engine/io/nrbf/Nrbf.h"
#include "ui/localization/LocalizationManager.h"

#include <fmt/format.h>

namespace pelmora
{

namespace
{

// A successful parse is kept in `cache` for good. A failed one leaves it empty, so the text is
// parsed again at the next call and the answer is the maximum date each time.
DateTime CachedDate(const std::string& text, std::optional<DateTime>& cache)
{
    if (!cache)
        cache = DateTime::Parse(text);
    return cache.value_or(DateTime::MaxValue());
}

} // namespace

void EventItem::Describe(nrbf::Members& member)
{
    member("ZoneId", ZoneId);
    member("Key", key);
}

bool Read(const Json& value, EventItem& item)
{
    json::ReadMember(value, "zone_id", item.ZoneId);
    return value.is_object();
}

DateTime EventInfo::StartDate() const
{
    return CachedDate(_startDate, _startDateTime);
}

DateTime EventInfo::EndDate() const
{
    return CachedDate(_endDate, _endDateTime);
}

std::string EventInfo::Title() const
{
    return LocalizationManager::TranslateKey(Localization, "title", "");
}

std::string EventInfo::ToString() const
{
    Json items = Json::object();
    for (const auto& [itemKey, item] : Items)
        items[itemKey] = {{"zone_id", item->ZoneId}, {"Key", item->key}};
    return fmt::format("Event: {} - {}, Start Date = {}, End Date = {}, Items = {}", key, Title(),
                       StartDate().ToString(), EndDate().ToString(), json::Write(items));
}

// The parsed dates are not stored, and filling the record does not clear them, so it must be
// filled before anyone asks for a date.
void EventInfo::Describe(nrbf::Members& member)
{
    member("Key", key);
    member("Reward", Reward);
    member("Localization", Localization);
    member("Items", Items);
    member("_startDate", _startDate);
    member("_endDate", _endDate);
    documents::DropNulls(Reward);
    documents::DropNulls(Items);
}

bool Read(const Json& value, EventInfo& event)
{
    json::ReadMember(value, "reward", event.Reward);
    json::ReadMember(value, "localization", event.Localization);
    json::ReadMember(value, "items", event.Items);
    json::ReadMember(value, "start_date", event._startDate);
    json::ReadMember(value, "end_date", event._endDate);
    // The item's JSON carries no key of its own, only the table does.
    for (const auto& [itemKey, item] : event.Items)
        item->key = itemKey;
    return value.is_object();
}

} // namespace pelmora
