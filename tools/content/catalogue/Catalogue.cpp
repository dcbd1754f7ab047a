#include "catalogue/Catalogue.h"

#include "pictures/Puzzle.h"
#include "pictures/Stage.h"

#include <fmt/format.h>

#include <algorithm>

namespace pelmora::sample
{
namespace
{

constexpr int PicturesOnAPage = 100;
constexpr int EasyPictures = 6;
constexpr int SecondsForTimed = 120;
constexpr int DailiesADay = 5;
constexpr int PicturesInACollection = 6;
constexpr int PastEvents = 2;
constexpr int EasyPicturesAgeInDays = 3650;

/// Goes through all places again and again, starting each round somewhere else.
Place PlaceInTurn(int turn)
{
    return Place((turn + turn / PlaceCount * 7) % PlaceCount);
}

/// The turn at which `PlaceInTurn` comes to a place for the given time.
int TurnOf(Place place, int visit)
{
    return PlaceCount * visit + ((int(place) - 7 * visit) % PlaceCount + PlaceCount) % PlaceCount;
}

/// The neighbours of a picture in a list that goes on without end, as `pictureAt` gives its pictures by turn.
template <class PictureAt>
std::vector<Recipe> NeighboursOf(Place place, int visit, PictureAt pictureAt)
{
    std::vector<Recipe> neighbours;
    for (int other = std::max(0, visit - ChangeTurns + 1); other < visit + ChangeTurns; ++other)
        if (other != visit)
            neighbours.push_back(pictureAt(TurnOf(place, other)).ToRecipe());
    return neighbours;
}

/// A visit for a picture of a collection or an event. A place's pictures come back to the same layout and the same
/// turn of changes after so many visits, and these take those that the default library leaves free, so that they do
/// not repeat a library picture's changes.
int SetApartVisit(int number)
{
    constexpr int Cycle = Stage::Layouts * ChangeTurns;
    constexpr int LibraryVisits = Catalogue::DefaultLibrarySize / PlaceCount;
    return LibraryVisits + number % (Cycle - LibraryVisits);
}

std::string CategoryOf(Place place)
{
    const auto holdsIt = [&](const Theme& theme) { return std::ranges::count(theme.places, place) > 0; };
    return std::string(std::ranges::find_if(CategoryThemes(), holdsIt)->name);
}

Entry LibraryPicture(int number)
{
    // The library shows the newest first.
    Entry picture = {.key = fmt::format("p{}", number),
                     .place = PlaceInTurn(number - 1),
                     .visit = (number - 1) / PlaceCount,
                     .published = Catalogue::FirstDay().AddHours(-number)};
    if (number <= EasyPictures)
    {
        picture.difficulty = number == 1 ? Difficulty::Tutorial : Difficulty::Easy;
        // The game moves these to the front, where they only stay together if they come from behind the rest.
        picture.published = picture.published.AddDays(-EasyPicturesAgeInDays);
    }
    else if (number % 13 == 0)
        picture.kind = Kind::Bonus;
    else if (number % 10 == 7)
        picture.difficulty = Difficulty::Hard;
    else if (number % 11 == 9)
    {
        picture.kind = Kind::Timed;
        picture.seconds = SecondsForTimed;
    }
    else if (number % 14 == 12)
        picture.kind = Kind::Premium;
    picture.category = picture.kind == Kind::Bonus ? "Bonus" : CategoryOf(picture.place);
    picture.neighbours = [place = picture.place, visit = picture.visit] {
        return NeighboursOf(place, visit, [](int turn) { return LibraryPicture(turn + 1); });
    };
    return picture;
}

Entry DailyPicture(int turn)
{
    const int index = turn % DailiesADay + 1;
    Entry picture = {
        .key = fmt::format("d{}_{}", Catalogue::FirstDay().AddDays(turn / DailiesADay).ToString("yyyyMMdd"), index),
        .place = PlaceInTurn(turn),
        .visit = turn / PlaceCount,
        .difficulty = index == 1 ? Difficulty::Easy : Difficulty::Normal,
        .kind = Kind::Daily,
        .published = Catalogue::FirstDay().AddDays(turn / DailiesADay),
        .dailyIndex = index};
    picture.neighbours = [place = picture.place, visit = picture.visit] {
        return NeighboursOf(place, visit, [](int turn) { return DailyPicture(turn); });
    };
    return picture;
}

void AddLibrary(std::vector<Page>& pages, int size)
{
    for (int number = 1; number <= size; ++number)
    {
        if (number % PicturesOnAPage == 1)
            pages.push_back({.number = int(pages.size()) + 1, .stamp = StampOf(Catalogue::FirstDay())});
        pages.back().pictures.push_back(LibraryPicture(number));
        ++pages.back().stamp;
    }
}

void AddDailies(std::vector<Page>& pages, DateTime end)
{
    int turn = 0;
    for (DateTime day = Catalogue::FirstDay(); day < end; day = day.AddDays(1))
    {
        if (turn == 0 || day.DayOfYear() == 1)
            pages.push_back({.number = day.Year()});
        pages.back().stamp = StampOf(day);
        for (int index = 1; index <= DailiesADay; ++index)
            pages.back().pictures.push_back(DailyPicture(turn++));
    }
}

/// A picture of a collection, or at the last index its reward. A collection comes back to a place, and its pictures
/// there are each other's neighbours.
Entry CollectionPicture(const Theme& theme, int priority, int index)
{
    Entry picture = {.key = fmt::format("{}{}", theme.name, index + 1),
                     .place = theme.places[(index + 1) % theme.places.size()],
                     .visit = SetApartVisit(priority + index),
                     .difficulty = index == 0 ? Difficulty::Easy : Difficulty::Normal,
                     .published = Catalogue::FirstDay()};
    if (index == PicturesInACollection)
        picture = {.key = fmt::format("{}_reward", theme.name),
                   .place = theme.places[0],
                   .visit = SetApartVisit(priority),
                   .difficulty = Difficulty::Hard,
                   .kind = Kind::Bonus,
                   .published = Catalogue::FirstDay()};
    picture.neighbours = [&theme, priority, index, place = picture.place, visit = picture.visit] {
        std::vector<Recipe> neighbours;
        for (int other = 0; other <= PicturesInACollection; ++other)
            if (const Entry neighbour = CollectionPicture(theme, priority, other);
                other != index && neighbour.place == place && std::abs(neighbour.visit - visit) < ChangeTurns)
                neighbours.push_back(neighbour.ToRecipe());
        return neighbours;
    };
    return picture;
}

Collection CollectionOn(const Theme& theme, int priority)
{
    Collection collection = {.key = fmt::format("book_{}", theme.name), .theme = &theme, .priority = priority};
    for (int i = 0; i < PicturesInACollection; ++i)
        collection.pictures.push_back(CollectionPicture(theme, priority, i));
    collection.reward = CollectionPicture(theme, priority, PicturesInACollection);
    return collection;
}

MonthlyEvent EventOf(DateTime month, int librarySize)
{
    const Theme& theme = EventThemes()[month.Month() - 1];
    const std::string key = fmt::format("{}{}", theme.name, month.Year());
    MonthlyEvent event = {.key = key,
                          .theme = &theme,
                          .start = month,
                          .end = month.AddMonths(1).AddSeconds(-1),
                          .reward = {.key = key + "_reward",
                                     .place = theme.places[0],
                                     .visit = SetApartVisit(month.Month() + month.Year()),
                                     .kind = Kind::Bonus,
                                     .published = month}};

    // The game credits a picture's item to the first event that lists it, so each month has pictures of its own.
    for (int number = 2 + month.Month() % 12; number <= librarySize && event.items.size() < theme.glyphs.size();
         number += 12)
        if (const Entry picture = LibraryPicture(number); picture.kind == Kind::Regular)
            event.items.push_back(
                {"event_" + picture.key, number % 5, theme.glyphs[event.items.size()], picture.ToRecipe()});
    return event;
}

} // namespace

Catalogue::Catalogue(DateTime today, int librarySize)
{
    const DateTime month(today.Year(), today.Month(), 1);
    AddLibrary(pages, librarySize);
    AddDailies(pages, month.AddMonths(1));

    int priority = int(CollectionThemes().size());
    for (const Theme& theme : CollectionThemes())
        collections.push_back(CollectionOn(theme, priority--));

    eventsStamp = StampOf(month) + librarySize;
    for (int offset = -PastEvents; offset <= 1; ++offset)
        if (MonthlyEvent event = EventOf(month.AddMonths(offset), librarySize); !event.items.empty())
            events.push_back(std::move(event));
}

std::int64_t StampOf(DateTime date)
{
    return (date - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond;
}

} // namespace pelmora::sample
