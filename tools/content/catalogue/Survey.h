#pragma once

#include "catalogue/Catalogue.h"
#include "pictures/Puzzle.h"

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

} // namespace pelmora::sample
