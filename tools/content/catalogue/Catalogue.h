#pragma once

#include "catalogue/Themes.h"
#include "engine/core/DateTime.h"
#include "pictures/Recipe.h"

namespace pelmora::sample
{

/// The codes by which the game tells the kinds of pictures apart.
enum class Kind
{
    Regular = 0,
    Bonus = 1,
    Daily = 2,
    Premium = 3,
    Timed = 4,
};

/// A picture as it is listed. All of it follows from its key.
struct Entry
{
    std::string key;
    Place place = Place::Farm;
    int visit = 0;
    Difficulty difficulty = Difficulty::Normal;
    Kind kind = Kind::Regular;
    /// For a daily picture, its day.
    DateTime published;
    int dailyIndex = 0;
    int seconds = 0;
    std::string category;

    bool IsHard() const { return difficulty == Difficulty::Hard; }

    /// See `Recipe::neighbours`.
    std::function<std::vector<Recipe>()> neighbours;

    Recipe ToRecipe() const { return {key, place, difficulty, visit, neighbours}; }
};

struct Page
{
    int number = 0;
    /// Grows whenever the page gains a picture.
    std::int64_t stamp = 0;
    std::vector<Entry> pictures;
};

struct Collection
{
    std::string key;
    const Theme* theme = nullptr;
    int priority = 0;
    std::vector<Entry> pictures;
    Entry reward;
};

/// Something to collect, hidden in one difference of a library picture.
struct HiddenItem
{
    std::string key;
    int zone = 0;
    std::string_view glyph;
    Recipe hidingPlace;
};

/// An event that lasts a calendar month.
struct MonthlyEvent
{
    std::string key;
    const Theme* theme = nullptr;
    DateTime start, end;
    std::vector<HiddenItem> items;
    Entry reward;
};

/// Everything on offer on a given day. It changes only when the month does.
struct Catalogue
{
    static constexpr int DefaultLibrarySize = 300;

    Catalogue(DateTime today, int librarySize);

    /// The day from which the daily pictures run, and on which everything else was published.
    static DateTime FirstDay() { return {2022, 6, 1}; }

    /// The library's pages, and then a page of daily pictures for each year.
    std::vector<Page> pages;
    std::vector<Collection> collections;
    std::vector<MonthlyEvent> events;
    std::int64_t eventsStamp = 0;
};

/// In Unix milliseconds.
std::int64_t StampOf(DateTime date);

} // namespace pelmora::sample
