/*
 * Draws a catalogue's pictures and measures what a player would notice across many of them: faint
 * changes, changes that come back, and dailies that look alike. EveryPicture collects the entries,
 * DrawAll turns them into Drawn records on several threads, Judge reduces those to Findings, and
 * Describe puts the findings into text. Findings and ZoneOf hold pointers into the vector of
 * Drawn, so that vector must outlive them and must not be resized or reordered in the meantime.
 */
#include "catalogue/Survey.h"

#include "pictures/Picture.h"
#include "pictures/PictureFiles.h"
#include "pictures/Stage.h"

#include <fmt/format.h>

#include <atomic>
#include <span>
#include <thread>

namespace pelmora::sample
{
namespace
{

// Caps three lists in the report: the least visible changes, the needless returns and the dailies
// that look alike.
constexpr size_t LeastVisibleListed = 8;
constexpr int ThumbnailWidth = 96, ThumbnailHeight = 64;
// DescribeZone looks a name up by the numeric value of its Change, so the order has to follow that
// enum, and a new kind of change needs a name here.
constexpr std::string_view ChangeNames[] = {"missing", "swapped", "recoloured", "mirrored", "resized", "backdrop"};

/// How far a change is above the least that passes, as a share: 1 just passes.
double Plainness(const Visibility& seen)
{
    // A change has to pass on both counts, so the weaker one decides: twice the least strength
    // over half the least area gives 0.5, which fails.
    return std::min(seen.strength / double(Visibility::LeastStrength), seen.area / Visibility::LeastArea);
}

/// The list of pictures that a player goes through in order: the library, the dailies, one collection (with its
/// reward) or the rewards of one kind of event, year after year.
std::string RunOf(const Entry& entry)
{
    if (entry.kind == Kind::Daily)
        return "daily";
    // The run is read from the letters at the front of the key: "p12" has just the letter p before
    // its first digit and belongs to the library, while "tales3" gives "tales". A key of letters
    // alone is its own run. The cast is needed because std::isalpha is undefined for negative char
    // values.
    const size_t name =
        std::ranges::find_if(entry.key, [](char c) { return !std::isalpha(uint8_t(c)); }) - entry.key.begin();
    return name == 1 && entry.key[0] == 'p' ? "library" : entry.key.substr(0, name);
}

std::string DescribeZone(const ZoneOf& zone)
{
    const Difference& change = zone.Change();
    return fmt::format("{} zone {} ({} {}): blurred difference {} of 255 over {:.0f} screen pixels",
                       zone.picture->entry.key, zone.zone, ChangeNames[int(change.change)], change.object,
                       change.seen.strength, change.seen.area);
}

/// Goes through each run's pictures of each place in order. A change that comes back is needless where its picture
/// had a spare change of the kind that no picture within the window on either side makes: one that a picture shortly
/// after makes could not have served without coming back itself. Pictures still to come count too.
void JudgeReturns(const std::vector<Drawn>& drawn, Findings& findings)
{
    std::vector<const Drawn*> inOrder;
    for (const Drawn& picture : drawn)
        inOrder.push_back(&picture);
    // Sorting by run, place and visit puts each run's pictures of a place next to each other in
    // the order of play. The visit lists built below come out ascending because of it, and the
    // binary search further down depends on that.
    std::ranges::sort(inOrder, {}, [](const Drawn* picture) {
        return std::tuple(RunOf(picture->entry), picture->entry.place, picture->entry.visit);
    });

    using Made = std::tuple<std::string, Place, std::string_view, Change>;
    // For each run, place, object and kind of change, the visits at which it is made, in ascending
    // order.
    std::map<Made, std::vector<int>> visitsMade;
    for (const Drawn* picture : inOrder)
        for (const Difference& change : picture->differences)
            visitsMade[{RunOf(picture->entry), picture->entry.place, change.object, change.change}].push_back(
                picture->entry.visit);
    const auto visitsOf = [&](const Drawn& picture, std::string_view object, Change change) {
        // A change that was never made still has to yield a span, so it refers to an empty list
        // that outlives the call.
        static const std::vector<int> none;
        const auto found = visitsMade.find({RunOf(picture.entry), picture.entry.place, object, change});
        return found == visitsMade.end() ? std::span(none) : std::span(found->second);
    };
    for (const Drawn* picture : inOrder)
    {
        const int visit = picture->entry.visit;
        // Looks both back and ahead, and leaves out the visit itself, so that a picture's own
        // changes do not count against it.
        const auto madeNearby = [&](std::string_view object, Change change) {
            return std::ranges::any_of(visitsOf(*picture, object, change), [&](int other) {
                return other != visit && std::abs(other - visit) <= Findings::Window;
            });
        };
        for (size_t i = 0; i < picture->differences.size(); ++i)
        {
            const Difference& change = picture->differences[i];
            // Counted before the early exit below, so that first appearances are included.
            findings.fromOwnTurn += change.rank == 0;
            const std::span<const int> visits = visitsOf(*picture, change.object, change.change);
            // The search finds the first entry for this visit, so the entry before it belongs to
            // an earlier one, even if this picture makes the change twice. With visits 2, 9 and
            // 15, visit 15 looks back to 9: the distance of 6 still counts as soon. Visit 2 has
            // nothing before it and is skipped.
            const auto here = std::ranges::lower_bound(visits, visit);
            if (here == visits.begin())
                continue;
            const int distance = visit - *(here - 1);
            findings.soonReturns += distance <= Findings::SoonWindow;
            // The first distance for a place is inserted, and later ones can only lower it. The
            // key is the place alone, so all runs share one minimum.
            auto [closest, _] = findings.closestReturn.try_emplace(picture->entry.place, distance);
            closest->second = std::min(closest->second, distance);
            // A spare would take the change's place, so it needs room from the others alone.
            const auto hasRoom = [&](const Spare& spare) {
                // The change to be replaced is recognised by its address, so `change` has to stay
                // a reference into the picture's own list. For the others, the centres must lie
                // further apart than both radii and 2 more.
                return std::ranges::all_of(picture->differences, [&](const Difference& other) {
                    return &other == &change ||
                           (other.centre - spare.centre).Length() > Spare::LeastRadius + other.radius + 2;
                });
            };
            // Nearby visits are looked up among the surveyed pictures, while neighboursMake also
            // covers neighbours that were not surveyed.
            const auto fresh = [&](const Spare& spare) {
                return spare.change == change.change && !madeNearby(spare.object, spare.change) &&
                       !picture->neighboursMake.contains({spare.object, spare.change}) && hasRoom(spare);
            };
            if (distance <= Findings::Window && std::ranges::any_of(picture->spares, fresh))
                findings.needlessReturns.push_back({picture, i});
        }
    }
}

/// Counts the changes of collections and events that a library picture of the same place makes too.
void JudgeSharing(const std::vector<Drawn>& drawn, Findings& findings)
{
    // The library is gathered in a pass of its own, so that the result does not depend on where
    // its pictures stand in the list. Dailies are left out of both passes.
    std::set<std::tuple<Place, std::string_view, Change>> inLibrary;
    for (const Drawn& picture : drawn)
        if (RunOf(picture.entry) == "library")
            for (const Difference& change : picture.differences)
                inLibrary.emplace(picture.entry.place, change.object, change.change);
    for (const Drawn& picture : drawn)
        if (RunOf(picture.entry) != "library" && picture.entry.kind != Kind::Daily)
            for (const Difference& change : picture.differences)
            {
                ++findings.setApart;
                findings.sharedWithLibrary += inLibrary.contains({picture.entry.place, change.object, change.change});
            }
}

double MeanContrast(const Raster& first, const Raster& second)
{
    double sum = 0;
    // Both rasters must have the same number of pixels, and at least one, since the sum is divided
    // by that number. The thumbnails compared here have 96 x 64 = 6144 each.
    for (size_t i = 0; i < first.pixels.size(); ++i)
        sum += Contrast(first.pixels[i], second.pixels[i]);
    return sum / double(first.pixels.size());
}

/// For each month of dailies, the two pictures of one place that look most alike.
void JudgeMonths(const std::vector<Drawn>& drawn, Findings& findings)
{
    // Year and month are folded into one number that keeps months of different years apart: month
    // 12 of 2024 gives 24300, and month 1 of 2025 gives 24301.
    std::map<std::pair<int, Place>, std::vector<const Drawn*>> byMonth;
    for (const Drawn& picture : drawn)
        if (picture.entry.kind == Kind::Daily)
            byMonth[{picture.entry.published.Year() * 12 + picture.entry.published.Month(), picture.entry.place}]
                .push_back(&picture);
    std::map<int, Findings::LookAlike> closest;
    for (const auto& [month, pictures] : byMonth)
        for (size_t i = 0; i < pictures.size(); ++i)
            for (size_t j = i + 1; j < pictures.size(); ++j)
            {
                const double difference = MeanContrast(pictures[i]->thumbnail, pictures[j]->thumbnail);
                // A month's first pair is stored by the insertion itself. Later pairs, from other
                // places too, replace it only when they differ strictly less, so a tie keeps the
                // earlier pair. A month in which no place has two dailies gets no entry.
                auto [pair, added] = closest.try_emplace(month.first, pictures[i], pictures[j], difference);
                if (!added && difference < pair->second.difference)
                    pair->second = {pictures[i], pictures[j], difference};
            }
    for (const auto& [month, pair] : closest)
        findings.lookAlikes.push_back(pair);
    std::ranges::sort(findings.lookAlikes, {}, &Findings::LookAlike::difference);
}

} // namespace

std::vector<Entry> EveryPicture(const Catalogue& catalogue)
{
    // A collection's reward follows its own pictures, and the event rewards come last. Nothing is
    // filtered out here.
    std::vector<Entry> pictures;
    for (const Page& page : catalogue.pages)
        pictures.insert(pictures.end(), page.pictures.begin(), page.pictures.end());
    for (const Collection& collection : catalogue.collections)
    {
        pictures.insert(pictures.end(), collection.pictures.begin(), collection.pictures.end());
        pictures.push_back(collection.reward);
    }
    for (const MonthlyEvent& event : catalogue.events)
        pictures.push_back(event.reward);
    return pictures;
}

std::vector<Drawn> DrawAll(const std::vector<Entry>& pictures, int threads)
{
    // All slots exist before the threads start. Each thread writes only to the slots whose index
    // it drew, so the results need no lock and keep the order of the input.
    std::vector<Drawn> drawn(pictures.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The atomic increment hands out each index once. A thread that finishes a quick picture
        // simply draws the next, so uneven drawing times balance out.
        for (size_t i; (i = next++) < pictures.size();)
        {
            const Recipe recipe = pictures[i].ToRecipe();
            Puzzle puzzle = DrawPuzzle(recipe);
            // The level is measured while the puzzle is still whole, because its differences and
            // spares are moved out just below.
            const size_t levelSize = PictureFiles::LevelOf(pictures[i].key, puzzle).size();
            drawn[i] = {pictures[i],
                        std::move(puzzle.differences),
                        std::move(puzzle.spares),
                        {},
                        DrawPicture(recipe, ThumbnailWidth, ThumbnailHeight),
                        levelSize};
            if (recipe.neighbours)
                for (const Recipe& neighbour : recipe.neighbours())
                {
                    const ChangesMade& made = ChangesMadeBy(neighbour);
                    drawn[i].neighboursMake.insert(made.begin(), made.end());
                }
        }
    };
    std::vector<std::jthread> workers;
    // Counting starts at 1 because the calling thread works too: 4 threads means 3 workers and the
    // caller, and 1 or less leaves the caller alone.
    for (int i = 1; i < threads; ++i)
        workers.emplace_back(work);
    work();
    return drawn;
}

Findings Judge(const std::vector<Drawn>& drawn)
{
    Findings findings;
    findings.pictures = drawn.size();
    for (const Drawn& picture : drawn)
    {
        // A layout is the remainder of the visit: if there were 3 layouts, visits 1, 4 and 7 would
        // all count as layout 1.
        findings.layouts[picture.entry.place].insert(picture.entry.visit % Stage::Layouts);
        if (!findings.largestLevel || picture.levelSize > findings.largestLevel->levelSize)
            findings.largestLevel = &picture;
        for (size_t i = 0; i < picture.differences.size(); ++i)
            findings.leastVisible.push_back({&picture, i});
    }
    // The total has to be taken before the list is cut to its least visible entries.
    findings.zones = findings.leastVisible.size();
    std::ranges::sort(findings.leastVisible, {}, [](const ZoneOf& zone) { return Plainness(zone.Change().seen); });
    findings.leastVisible.resize(std::min(findings.leastVisible.size(), LeastVisibleListed));
    JudgeReturns(drawn, findings);
    JudgeSharing(drawn, findings);
    JudgeMonths(drawn, findings);
    return findings;
}

std::string DescribeZones(const std::vector<Drawn>& drawn)
{
    std::string text;
    for (const Drawn& picture : drawn)
        for (size_t i = 0; i < picture.differences.size(); ++i)
            text += DescribeZone({&picture, i}) + "\n";
    return text;
}

std::string Describe(const Findings& findings)
{
    std::string text = fmt::format("{} pictures, {} changes.\n", findings.pictures, findings.zones);
    text += fmt::format("Least visible changes (both versions blurred by about two pixels of a 450-wide phone; "
                        "a change needs {} of 255 and {:.0f} pixels):\n",
                        Visibility::LeastStrength, Visibility::LeastArea);
    for (const ZoneOf& zone : findings.leastVisible)
        text += "  " + DescribeZone(zone) + "\n";
    text += "Layouts per place:";
    for (const auto& [place, layouts] : findings.layouts)
        text += fmt::format(" {}:{}", int(place), layouts.size());
    text += fmt::format("\nChanges taken from their picture's own turn: {}\n", findings.fromOwnTurn);
    text += fmt::format("Changes made again within {} pictures of a place: {}\n", Findings::SoonWindow,
                        findings.soonReturns);
    text += "Fewest pictures of a place between two of the same change:";
    for (const auto& [place, distance] : findings.closestReturn)
        text += fmt::format(" {}:{}", int(place), distance);
    text += fmt::format("\nChanges made again within {} pictures of a place while a spare change of the kind had not "
                        "been made within them: {}\n",
                        Findings::Window, findings.needlessReturns.size());
    for (size_t i = 0; i < std::min<size_t>(findings.needlessReturns.size(), LeastVisibleListed); ++i)
        text += "  " + DescribeZone(findings.needlessReturns[i]) + "\n";
    text += fmt::format("Changes of collections and events that a library picture of the place makes too: {} of {}\n",
                        findings.sharedWithLibrary, findings.setApart);
    // The pointer stays null when no picture was judged. The size is in whole kilobytes, rounded
    // down, so 2047 bytes show as 1 KB.
    if (findings.largestLevel)
        text += fmt::format("The largest level file: {}, {} KB\n", findings.largestLevel->entry.key,
                            findings.largestLevel->levelSize / 1024);
    text += fmt::format("The most alike dailies of a place in a month (mean contrast of {}x{} thumbnails, of 255), "
                        "in {} months:\n",
                        ThumbnailWidth, ThumbnailHeight, findings.lookAlikes.size());
    for (size_t i = 0; i < std::min<size_t>(findings.lookAlikes.size(), LeastVisibleListed); ++i)
    {
        const Findings::LookAlike& pair = findings.lookAlikes[i];
        text += fmt::format("  {} and {}: {:.1f}\n", pair.first->entry.key, pair.second->entry.key, pair.difference);
    }
    return text;
}

} // namespace pelmora::sample
