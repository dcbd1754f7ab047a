#include "catalogue/Survey.h"

#include "pictures/Stage.h"

#include <fmt/format.h>

#include <atomic>
#include <thread>

namespace pelmora::sample
{
namespace
{

constexpr size_t LeastVisibleListed = 8;
constexpr std::string_view ChangeNames[] = {"missing", "swapped", "recoloured", "mirrored", "resized", "backdrop"};

/// How far a change is above the least that passes, as a share: 1 just passes.
double Plainness(const Visibility& seen)
{
    return std::min(seen.strength / double(Visibility::LeastStrength), seen.area / Visibility::LeastArea);
}

/// The run of pictures that a player goes through in order, if any.
std::string_view RunOf(const Entry& entry)
{
    if (entry.kind == Kind::Daily)
        return "daily";
    return entry.key.size() > 1 && entry.key[0] == 'p' && std::isdigit(uint8_t(entry.key[1])) ? "library" : "";
}

std::string DescribeZone(const ZoneOf& zone)
{
    const Difference& change = zone.Change();
    return fmt::format("{} zone {} ({} {}): blurred difference {} of 255 over {:.0f} screen pixels",
                       zone.picture->entry.key, zone.zone, ChangeNames[int(change.change)], change.object,
                       change.seen.strength, change.seen.area);
}

} // namespace

std::vector<Entry> EveryPicture(const Catalogue& catalogue)
{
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
    std::vector<Drawn> drawn(pictures.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i; (i = next++) < pictures.size();)
            drawn[i] = {pictures[i], DrawPuzzle(pictures[i].ToRecipe()).differences};
    };
    std::vector<std::jthread> workers;
    for (int i = 1; i < threads; ++i)
        workers.emplace_back(work);
    work();
    return drawn;
}

Findings Judge(const std::vector<Drawn>& drawn)
{
    Findings findings;
    findings.pictures = drawn.size();
    // The visits at which each run and place made each change of each object.
    std::map<std::tuple<std::string_view, Place, std::string, Change>, std::vector<int>> made;
    for (const Drawn& picture : drawn)
    {
        findings.layouts[picture.entry.place].insert(picture.entry.visit % Stage::Layouts);
        for (size_t i = 0; i < picture.differences.size(); ++i)
        {
            const Difference& change = picture.differences[i];
            findings.leastVisible.push_back({&picture, i});
            findings.outOfTurn +=
                TurnOfChange(picture.entry.place, change.object, change.change) != picture.entry.visit % ChangeTurns;
            if (const std::string_view run = RunOf(picture.entry); !run.empty())
            {
                std::vector<int>& visits = made[{run, picture.entry.place, change.object, change.change}];
                if (std::ranges::any_of(visits,
                                        [&](int visit) { return std::abs(visit - picture.entry.visit) < ChangeTurns; }))
                    findings.repeats.push_back({&picture, i});
                visits.push_back(picture.entry.visit);
            }
        }
    }
    findings.zones = findings.leastVisible.size();
    std::ranges::sort(findings.leastVisible, {}, [](const ZoneOf& zone) { return Plainness(zone.Change().seen); });
    findings.leastVisible.resize(std::min(findings.leastVisible.size(), LeastVisibleListed));
    return findings;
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
    text += fmt::format("\nChanges outside their picture's turn: {}\n", findings.outOfTurn);
    text +=
        fmt::format("Changes that return within {} pictures of a place: {}\n", ChangeTurns, findings.repeats.size());
    for (size_t i = 0; i < std::min<size_t>(findings.repeats.size(), LeastVisibleListed); ++i)
        text += "  " + DescribeZone(findings.repeats[i]) + "\n";
    return text;
}

} // namespace pelmora::sample
