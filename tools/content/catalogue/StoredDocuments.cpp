/*
 * Builds the library, the collections, the categories and an event document without events as
 * records, and has nrbf::Write turn each into bytes. A record gives its class through ClassName
 * and lists its members in Describe, so the names and value types written there are the stored
 * format. The public functions first copy catalogue data into these records, and nothing is kept
 * between calls.
 */
#include "catalogue/StoredDocuments.h"

#include "engine/core/OrderedMap.h"
#include "engine/io/nrbf/Nrbf.h"

#include <fmt/format.h>

// These records mirror the ones in src/content/documents. Using those would link the whole game into this tool, and
// every edit of a screen would redraw the packaged pictures. A test reads what is written here with the real ones.
namespace pelmora::sample::StoredDocuments
{
namespace
{

using Localization = OrderedMap<std::string, OrderedMap<std::string, std::string>>;

/// Records are only written here, so their members can be given by value.
template <class T>
void Put(nrbf::Members& member, std::string_view name, T value)
{
    // The parameter keeps a computed value, such as the result of StampOf, in a named variable
    // until the call is over. Members that a record holds itself are passed to member directly.
    member(name, value);
}

Localization Titles(const Theme& theme)
{
    Localization titles;
    // Titles and languages are paired by index: the third title goes under "fr", so the theme
    // "seaside" gives titles["fr"]["title"] = "Au bord de la mer".
    for (size_t i = 0; i < Languages.size(); ++i)
        titles[std::string(Languages[i])]["title"] = theme.titles[i];
    return titles;
}

struct LevelInfo
{
    static constexpr std::string_view ClassName = "LevelInfo";
    Entry picture;

    void Describe(nrbf::Members& member)
    {
        Put(member, "key", picture.key);
        Put(member, "date", StampOf(picture.published));
        Put(member, "lastupdate", StampOf(picture.published));
        Put(member, "hard_mode", picture.IsHard());
        Put(member, "type", std::int64_t(picture.kind));
        Put(member, "levelTime", picture.seconds);
        // A picture without a category gets an empty list, not a list that holds one empty string.
        Put(member, "categories", std::vector<std::string>(picture.category.empty() ? 0 : 1, picture.category));
    }
};

struct BookImageInfo : LevelInfo
{
    // Describe is inherited, so the members match those of LevelInfo and only the class name
    // differs.
    static constexpr std::string_view ClassName = "BookImageInfo";
};

struct BookRewardImageInfo : LevelInfo
{
    static constexpr std::string_view ClassName = "BookRewardImageInfo";
};

struct LibraryInfo
{
    static constexpr std::string_view ClassName = "LibraryInfo";
    std::vector<LevelInfo> images;

    void Describe(nrbf::Members& member) { member("Images", images); }
};

struct BookInfo
{
    static constexpr std::string_view ClassName = "BookInfo";
    std::string key, priority;
    Localization titles;
    OrderedMap<std::string, BookImageInfo> images;
    OrderedMap<std::string, BookRewardImageInfo> reward;

    void Describe(nrbf::Members& member)
    {
        member("Key", key);
        member("_priority", priority);
        // Each collection gets the same start date, the catalogue's first day.
        Put(member, "startDate", Catalogue::FirstDay().ToString("yyyy-MM-dd"));
        member("Localization", titles);
        member("Images", images);
        member("Reward", reward);
    }
};

struct BooksInfo
{
    static constexpr std::string_view ClassName = "BooksInfo";
    OrderedMap<std::string, BookInfo> books;

    void Describe(nrbf::Members& member) { member("Books", books); }
};

struct EventsModel
{
    static constexpr std::string_view ClassName = "EventsModel";

    void Describe(nrbf::Members& member) { Put(member, "Version", std::int64_t(0)); }
};

struct CategoryItemModel
{
    static constexpr std::string_view ClassName = "CategoriesModel+CategoryItemModel";
    std::string key;
    int priority = 0;
    std::string color;
    Localization titles;

    void Describe(nrbf::Members& member)
    {
        member("key", key);
        member("Priority", priority);
        member("color", color);
        member("Localization", titles);
    }
};

struct CategoriesModel
{
    static constexpr std::string_view ClassName = "CategoriesModel";
    OrderedMap<std::string, CategoryItemModel> items;

    void Describe(nrbf::Members& member) { member("Items", items); }
};

} // namespace

Bytes Library(const std::vector<Entry>& pictures)
{
    LibraryInfo library;
    for (const Entry& picture : pictures)
        library.images.push_back({picture});
    return nrbf::Write(library);
}

Bytes Collections(const std::vector<Collection>& collections)
{
    BooksInfo document;
    for (const Collection& collection : collections)
    {
        BookInfo& book = document.books[collection.key];
        // This replaces the whole record and leaves its pictures and reward empty, so it has to
        // come before they are filled in.
        book = {collection.key, std::to_string(collection.priority), Titles(*collection.theme)};
        for (const Entry& picture : collection.pictures)
            book.images[picture.key].picture = picture;
        book.reward[collection.reward.key].picture = collection.reward;
    }
    return nrbf::Write(document);
}

Bytes NoEvents()
{
    return nrbf::Write(EventsModel());
}

Bytes Categories(const std::vector<const Theme*>& themes)
{
    CategoriesModel document;
    int priority = 0;
    for (const Theme* theme : themes)
    {
        const std::string key(theme->name);
        // The order of the themes decides the priority, from 0 upwards. The colour is padded to
        // six hexadecimal digits: 0x27B5DC becomes "#27B5DC", and 0xFF would become "#0000FF".
        document.items[key] = {key, priority++, fmt::format("#{:06X}", theme->colour), Titles(*theme)};
    }
    return nrbf::Write(document);
}

} // namespace pelmora::sample::StoredDocuments
