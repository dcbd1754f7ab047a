#pragma once

#include "catalogue/Catalogue.h"
#include "hosting/Tree.h"

namespace pelmora::sample
{

struct SiteOptions
{
    DateTime today = DateTime::Today();
    /// The size of the library. Its pictures are "p1", which is the tutorial's, "p2" and so on.
    int pictures = Catalogue::DefaultLibrarySize;
    /// The remote configuration, as JSON.
    std::string config = "{}";
    /// Leaves out the files of daily pictures that are more than so many days old. They are still listed.
    std::optional<int> recentDays;
};

/// All that a content server offers, at the addresses named in the game's settings.
Tree Site(const SiteOptions& options);

/// The files that a new player asks for first, and that take long to make: those of today's daily pictures, and then
/// of the first pictures of the library, each picture's level first.
std::vector<std::string> FirstAskedFor(const SiteOptions& options);

/// The copies that come with the game: the pictures named in its settings, and documents that list no others.
/// They do not depend on the date.
Tree PackagedCopies();

} // namespace pelmora::sample
