/*
 * Turns the catalogue's structures into the JSON texts that the game reads. Record writes a single
 * picture, and the list, collection and event documents all build on it, so a change there reaches
 * each of them. Titles does the same for the localised names of themes. Nothing is kept between
 * calls, and each public function returns its document as finished text.
 */
#include "catalogue/Documents.h"

#include "engine/io/Json.h"

#include <fmt/format.h>

namespace pelmora::sample::Documents
{
namespace
{

// Fields that depend on the kind are left out rather than written empty. Hard mode is a plain yes
// or no, so Tutorial, Easy and Normal all come out as false.
Json Record(const Entry& picture)
{
    Json record = {{"key", picture.key},
                   {"date", StampOf(picture.published)},
                   {"lastupdate", StampOf(picture.published)},
                   {"hard_mode", picture.IsHard()},
                   {"type", int(picture.kind)}};
    if (picture.kind == Kind::Daily)
    {
        record["dailydate"] = picture.published.ToString("yyyy-MM-dd");
        record["daily_index"] = picture.dailyIndex;
    }
    if (picture.kind == Kind::Timed)
        record["time"] = picture.seconds;
    if (!picture.category.empty())
        record["categories"] = Json::array({picture.category});
    return record;
}

// Two pictures with the same key would leave just the later one. Starting from an explicit object
// makes an empty list come out as {}.
Json RecordsByKey(const std::vector<Entry>& pictures)
{
    Json records = Json::object();
    for (const Entry& picture : pictures)
        records[picture.key] = Record(picture);
    return records;
}

// Titles are matched to languages by position, so a theme's titles must follow the order of
// Languages and be at least as many.
Json Titles(const Theme& theme)
{
    Json titles;
    for (size_t i = 0; i < Languages.size(); ++i)
        titles[std::string(Languages[i])]["title"] = theme.titles[i];
    return titles;
}

} // namespace

// Naming no mirror keeps the game with the address that it was given, wherever the files are put.
std::string Servers()
{
    return Json{{"servers", Json::array()}}.dump();
}

std::string Meta(std::int64_t stamp)
{
    return Json{{"lastupdate", stamp}}.dump();
}

// Library pages count up from 1 and daily pages use the year as their number, so the default
// library of 300 gives the keys 1, 2, 3 and then 2022 onwards.
std::string PagesIndex(const std::vector<Page>& pages)
{
    Json index = Json::object();
    for (const Page& page : pages)
        index[std::to_string(page.number)] = {{"page", page.number}, {"modified", page.stamp}};
    return index.dump();
}

std::string Pictures(const std::vector<Entry>& pictures)
{
    Json list = Json::array();
    for (const Entry& picture : pictures)
        list.push_back(Record(picture));
    return list.dump();
}

std::string Collections(const std::vector<Collection>& collections)
{
    Json books = Json::object();
    // The reward uses the same keyed form as the images, as an object with one entry. The priority
    // is written as text here, whereas categories write theirs as a number.
    for (const Collection& collection : collections)
        books[collection.key] = {{"key", collection.key},
                                 {"priority", std::to_string(collection.priority)},
                                 {"startDate", Catalogue::FirstDay().ToString("yyyy-MM-dd")},
                                 {"localization", Titles(*collection.theme)},
                                 {"images", RecordsByKey(collection.pictures)},
                                 {"reward", RecordsByKey({collection.reward})}};
    return books.dump();
}

std::string Events(const std::vector<MonthlyEvent>& events)
{
    Json document = Json::object();
    for (const MonthlyEvent& event : events)
    {
        Json items = Json::object();
        // Only the zone is written; the glyph and the hiding place stay out of the document. For a
        // June event, library picture 8 becomes event_p8 with zone 8 % 5 = 3.
        for (const HiddenItem& item : event.items)
            items[item.key]["zone_id"] = item.zone;
        document[event.key] = {{"start_date", event.start.ToIsoString()},
                               {"end_date", event.end.ToIsoString()},
                               {"localization", Titles(*event.theme)},
                               {"items", items},
                               {"reward", RecordsByKey({event.reward})}};
    }
    return document.dump();
}

std::string Categories()
{
    Json categories = Json::object();
    // Priorities follow the order of the themes, starting from 0, so moving a theme renumbers
    // those around it. Colours are padded to six digits: 0xFF becomes #0000FF.
    int priority = 0;
    for (const Theme& theme : CategoryThemes())
        categories[std::string(theme.name)] = {{"key", theme.name},
                                               {"prior", priority++},
                                               {"color", fmt::format("#{:06X}", theme.colour)},
                                               {"localization", Titles(theme)}};
    return categories.dump();
}

} // namespace pelmora::sample::Documents
