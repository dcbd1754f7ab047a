/*
 * Builds trees that map a path to a content type and a function that makes the file's bytes. The
 * game's settings supply the paths and a catalogue supplies the pictures, collections, events and
 * themes; TreeBuilder joins the two. JSON texts are composed while the tree is built, but pictures
 * are only bound to their makers, so building a tree draws nothing. The list of first pictures
 * goes through the same path functions as the site, which is what makes its entries match the
 * site's keys.
 */
#include "hosting/Site.h"

#include "catalogue/Documents.h"
#include "catalogue/StoredDocuments.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "pictures/PictureFiles.h"

#include <fmt/format.h>

#include <set>

namespace pelmora::sample
{
namespace
{

constexpr std::string_view JsonType = "application/json; charset=utf-8";
constexpr std::string_view BinaryType = "application/octet-stream";
constexpr std::string_view JpegType = "image/jpeg";
constexpr std::string_view PngType = "image/png";
/// About as many as the library's first screens show.
constexpr size_t FirstLibraryPictures = 30;

/// The names of the game's settings that say where each kind of picture is found.
struct PictureSettings
{
    // Each holds the name of a setting, not a path. The names are looked up as they stand, so
    // their spelling must match the settings file.
    std::string_view level, bigPreview, smallPreview, collectionCover, categoryIcon;
};

constexpr PictureSettings OnServer = {"ServerImageSuburlFormat", "ServerPrevieAndroidSuburlFormat",
                                      "ServerPrevieSmallAndroidSuburlFormat", "ServerBooksPreviewSuburl",
                                      "ServerCategoriesPreviewSuburl"};
constexpr PictureSettings OnDevice = {"ImageFileNameFormat", "ImagePreviewAndroidFileNameFormat",
                                      "ImagePreviewSmallAndroidFileNameFormat", "BooksPreviewFileName",
                                      "CategoriesPreviewFileName"};

Json LoadGameSettings()
{
    const std::filesystem::path file = Paths::Assets() / "Configs/game_config.json";
    std::optional<Json> settings = json::Load(file);
    if (!settings)
        throw std::runtime_error("cannot read " + file.string());
    return std::move(*settings);
}

/// Puts files where the game's settings say that it will look for them.
class TreeBuilder
{
public:
    // The settings are held by reference and must outlive the builder. The root is put before each
    // path without a separator.
    TreeBuilder(const Json& settings, std::string root, const PictureSettings& names)
        : _settings(settings), _root(std::move(root)), _names(names)
    {}

    std::string Path(std::string_view setting, std::string_view key = {}) const
    {
        // The setting's value is itself the format string, known only at run time: "a/{0}.x" with
        // the key "k" gives "a/k.x". A value without a placeholder ignores the key. The root is
        // not included here.
        return fmt::format(fmt::runtime(_settings.at(std::string(setting)).get_ref<const std::string&>()), key);
    }

    void Add(const std::string& path, std::string_view contentType, std::function<Bytes()> make)
    {
        // A second file at the same path replaces the first.
        tree[_root + path] = {contentType, std::move(make)};
    }

    void AddJson(const std::string& path, std::string text)
    {
        Add(path, JsonType, [text = std::move(text)] { return ToBytes(text); });
    }

    void AddStored(std::string_view setting, Bytes bytes)
    {
        // The bytes are copied out on each call, so the maker can run more than once.
        Add(Path(setting), BinaryType, [bytes = std::move(bytes)] { return bytes; });
    }

    /// A document, and beside it the stamp by which the game tells whether its own copy is stale.
    void AddVersioned(std::string_view setting, std::int64_t stamp, std::string text)
    {
        // The setting serves as both folder and file name: with "b" here and "m" for the meta
        // setting, the files are "b/m" and "b/b".
        const std::string name = Path(setting);
        AddJson(name + "/" + Path("ServerMetaSuburl"), Documents::Meta(stamp));
        AddJson(name + "/" + name, std::move(text));
    }

    void AddPicture(const Entry& picture)
    {
        // Each maker gets its own copy of the recipe rather than a reference to the entry, because
        // the catalogue is gone by the time the files are asked for.
        const Recipe recipe = picture.ToRecipe();
        Add(Path(_names.level, picture.key), BinaryType, std::bind_front(PictureFiles::Level, recipe));
        Add(Path(_names.bigPreview, picture.key), BinaryType, std::bind_front(PictureFiles::BigPreview, recipe));
        Add(Path(_names.smallPreview, picture.key), BinaryType, std::bind_front(PictureFiles::SmallPreview, recipe));
    }

    /// The paths of a picture's files in the tree, the one that takes longest to make first.
    std::array<std::string, 3> PicturePaths(std::string_view key) const
    {
        // These must stay in step with AddPicture: SampleServer::Prepare silently skips a path
        // that the tree does not have.
        return {_root + Path(_names.level, key), _root + Path(_names.bigPreview, key),
                _root + Path(_names.smallPreview, key)};
    }

    void AddCollection(const Collection& collection)
    {
        for (const Entry& picture : collection.pictures)
            AddPicture(picture);
        // The reward is a full picture with a level and previews of its own. The cover is drawn
        // from its recipe too, but is filed under the collection's key.
        AddPicture(collection.reward);
        Add(Path(_names.collectionCover, collection.key), JpegType,
            std::bind_front(PictureFiles::Cover, collection.reward.ToRecipe()));
    }

    void AddCategory(const Theme& theme)
    {
        Add(Path(_names.categoryIcon, theme.name), PngType,
            std::bind_front(PictureFiles::CategoryIcon, theme.glyphs[0], theme.colour));
    }

    void AddEvent(const MonthlyEvent& event)
    {
        AddPicture(event.reward);
        Add(Path("ServerEventPreviewSuburl", event.key), JpegType,
            std::bind_front(PictureFiles::Cover, event.reward.ToRecipe()));
        for (const HiddenItem& item : event.items)
        {
            // An item has two medals under separate settings. Only the found one is given the
            // theme's colour and the hiding place, so the event's theme must not be null.
            Add(Path("ServerEventItemHiddenPreviewSuburl", item.key), PngType,
                std::bind_front(PictureFiles::HiddenItemMedal, item.glyph));
            Add(Path("ServerEventItemCompletedPreviewSuburl", item.key), PngType,
                std::bind_front(PictureFiles::FoundItemMedal, item.glyph, event.theme->colour, item.hidingPlace));
        }
    }

    Tree tree;

private:
    const Json& _settings;
    std::string _root;
    PictureSettings _names;
};

} // namespace

Tree Site(const SiteOptions& options)
{
    const Json settings = LoadGameSettings();
    const Catalogue catalogue(options.today, options.pictures);
    // With recentDays at 3 and today the 26th, dailies published from the 23rd on get files. Older
    // ones are still passed to their page's document.
    const DateTime oldestDaily = options.recentDays ? options.today.Date().AddDays(-*options.recentDays) : DateTime();
    // The server looks paths up without their leading slash, so the first character of the setting
    // is dropped.
    TreeBuilder site(settings, settings.at("ServerDefaultApi").get<std::string>().substr(1), OnServer);

    site.AddJson(site.Path("ServerServersSuburl"), Documents::Servers());
    site.AddJson(site.Path("ServerPagesSuburl"), Documents::PagesIndex(catalogue.pages));
    // The stamp comes from the catalogue's first day, not from options.today, so serving the site
    // on another day does not make this document look newer.
    site.AddVersioned("ServerBooksSuburl", StampOf(Catalogue::FirstDay()),
                      Documents::Collections(catalogue.collections));
    site.AddVersioned("ServerCategoriesSuburl", StampOf(Catalogue::FirstDay()), Documents::Categories());
    site.AddVersioned("ServerEventsSuburl", catalogue.eventsStamp, Documents::Events(catalogue.events));
    for (const Page& page : catalogue.pages)
    {
        site.AddJson(site.Path("ServerPageSuburlFormat", std::to_string(page.number)),
                     Documents::Pictures(page.pictures));
        for (const Entry& picture : page.pictures)
            if (picture.kind != Kind::Daily || picture.published >= oldestDaily)
                site.AddPicture(picture);
    }
    for (const Collection& collection : catalogue.collections)
        site.AddCollection(collection);
    for (const MonthlyEvent& event : catalogue.events)
        site.AddEvent(event);
    for (const Theme& theme : CategoryThemes())
        site.AddCategory(theme);

    // Written straight into the tree, since Add would put it under the root.
    site.tree["config.json"] = {JsonType, [text = options.config] { return ToBytes(text); }};
    // A member of a local is not moved on return by itself; without the move the whole tree would
    // be copied.
    return std::move(site.tree);
}

// The options should be those given to Site, since the keys come from a catalogue built from them.
std::vector<std::string> FirstAskedFor(const SiteOptions& options)
{
    const Json settings = LoadGameSettings();
    const Catalogue catalogue(options.today, options.pictures);
    const TreeBuilder site(settings, settings.at("ServerDefaultApi").get<std::string>().substr(1), OnServer);

    std::vector<const Entry*> today, library;
    for (const Page& page : catalogue.pages)
        for (const Entry& picture : page.pictures)
        {
            // Dailies of any other date fail both tests. Today's are not limited in number, while
            // the rest stop at FirstLibraryPictures, taken in page order.
            if (picture.kind == Kind::Daily && picture.published == options.today.Date())
                today.push_back(&picture);
            else if (picture.kind != Kind::Daily && library.size() < FirstLibraryPictures)
                library.push_back(&picture);
        }

    std::vector<std::string> paths;
    // All of today's pictures come before the library's, wherever they stand in the pages. Each
    // adds three paths, so 1 daily and 30 others give 93.
    for (const auto* pictures : {&today, &library})
        for (const Entry* picture : *pictures)
            std::ranges::copy(site.PicturePaths(picture->key), std::back_inserter(paths));
    return paths;
}

// Works from a fixed day and library size, so the result depends on the settings and the catalogue
// alone.
Tree PackagedCopies()
{
    const Json settings = LoadGameSettings();
    const Catalogue catalogue(Catalogue::FirstDay(), Catalogue::DefaultLibrarySize);
    const auto keys = settings.at("StreamingFiles").get<std::set<std::string>>();
    const auto isPackaged = [&](const Entry& picture) { return keys.contains(picture.key); };
    TreeBuilder copies(settings, "", OnDevice);

    std::vector<Entry> library;
    for (const Page& page : catalogue.pages)
        std::ranges::copy_if(page.pictures, std::back_inserter(library), isPackaged);
    for (const Entry& picture : library)
        copies.AddPicture(picture);

    std::vector<Collection> collections;
    // A collection is taken whole or not at all: one picture or reward missing from the keys
    // leaves it out, along with its cover.
    for (const Collection& collection : catalogue.collections)
        if (isPackaged(collection.reward) && std::ranges::all_of(collection.pictures, isPackaged))
            copies.AddCollection(collections.emplace_back(collection));

    std::vector<const Theme*> categories;
    for (const Theme& theme : CategoryThemes())
        if (theme.places.empty() || std::ranges::count(library, theme.name, &Entry::category) > 0)
            copies.AddCategory(*categories.emplace_back(&theme));

    for (const std::string& key : keys)
        if (!copies.tree.contains(copies.Path(OnDevice.level, key)))
            throw std::runtime_error("StreamingFiles names " + key +
                                     ", which is neither in the library nor in a whole collection");

    // With no pages index among the copies, the first update fetches every page and marks none of it as new.
    copies.AddStored("LibraryFileName", StoredDocuments::Library(library));
    copies.AddStored("BooksFileName", StoredDocuments::Collections(collections));
    copies.AddStored("CategoriesFileName", StoredDocuments::Categories(categories));
    copies.AddStored("EventsFileName", StoredDocuments::NoEvents());
    return std::move(copies.tree);
}

} // namespace pelmora::sample
