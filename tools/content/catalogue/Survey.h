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
    /// Changes of an object that one of its place's pictures made already, fewer than `ChangeTurns` pictures before
    /// in the same run of pictures (the library or the dailies).
    std::vector<ZoneOf> repeats;
    /// Changes made outside their picture's own turn, because none of that turn would serve.
    size_t outOfTurn = 0;
};

Findings Judge(const std::vector<Drawn>& drawn);
std::string Describe(const Findings& findings);

} // namespace pelmora::sample
