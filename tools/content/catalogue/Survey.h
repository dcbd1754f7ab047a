#pragma once

#include "catalogue/Catalogue.h"
#include "pictures/Puzzle.h"

#include <map>

namespace pelmora::sample
{

/// Every picture that a catalogue offers, each once: the library, the dailies, collections and event rewards.
std::vector<Entry> EveryPicture(const Catalogue& catalogue);

/// One picture as it was drawn, for judging the catalogue as a whole.
struct Drawn
{
    Entry entry;
    std::vector<Difference> differences;
    std::vector<Spare> spares;
    /// What its neighbours in its list make, those not surveyed with it included.
    ChangesMade neighboursMake;
    /// The picture at the size of a thumbnail, where what a glance takes in is all that is left.
    Raster thumbnail;
    size_t levelSize = 0;
};

/// Draws the pictures on `threads` threads, in the order given.
std::vector<Drawn> DrawAll(const std::vector<Entry>& pictures, int threads);

/// A zone of one picture.
struct ZoneOf
{
    const Drawn* picture = nullptr;
    size_t zone = 0;

    const Difference& Change() const { return picture->differences[zone]; }
};

/// What a player would notice over many pictures.
struct Findings
{
    size_t pictures = 0, zones = 0;
    /// The zones that are hardest to see, the least plain first.
    std::vector<ZoneOf> leastVisible;
    /// The layouts that each place's pictures show.
    std::map<Place, std::set<int>> layouts;
    /// For each place, the fewest of its pictures from one change of an object to the same change again, within
    /// a run of pictures that a player goes through in order (the library, the dailies, a collection).
    std::map<Place, int> closestReturn;
    /// Changes that their picture took from its own turn.
    size_t fromOwnTurn = 0;
    /// Changes that came back within so many pictures of their place.
    static constexpr int SoonWindow = 6;
    size_t soonReturns = 0;
    /// Within so many pictures of its place, no change should come back while another of its kind could serve. A
    /// change that every layout of the place can make comes back to its own turn after `ChangeTurns` pictures.
    static constexpr int Window = ChangeTurns - 1;
    /// Changes that came back within `Window` pictures of their place while the picture had a spare change of the
    /// same kind that had not been made within them.
    std::vector<ZoneOf> needlessReturns;
    /// The two dailies of one place and month whose thumbnails differ least, for every month: a player who
    /// plays every day should not take one for the other.
    struct LookAlike
    {
        const Drawn* first = nullptr;
        const Drawn* second = nullptr;
        /// The mean contrast of their thumbnails' pixels, from 0 to 255.
        double difference = 0;
    };
    std::vector<LookAlike> lookAlikes;
    /// The changes of collections and events, and how many of them a library picture of the same place makes too.
    size_t setApart = 0, sharedWithLibrary = 0;
    /// The picture whose level file is largest.
    const Drawn* largestLevel = nullptr;
};

Findings Judge(const std::vector<Drawn>& drawn);
std::string Describe(const Findings& findings);
/// Every zone of the pictures, a line each.
std::string DescribeZones(const std::vector<Drawn>& drawn);

} // namespace pelmora::sample
