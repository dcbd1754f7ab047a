#pragma once

#include "places/Place.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace pelmora::sample
{

constexpr std::array<std::string_view, 12> Languages = {"en", "ru", "fr", "tr", "de", "it",
                                                        "ja", "ko", "pt", "es", "zh", "hi"};

/// What a category, a collection or an event is about.
struct Theme
{
    std::string_view name;
    /// In the order of `Languages`.
    std::array<std::string_view, Languages.size()> titles;
    /// The first is on the cover.
    std::vector<Place> places;
    int colour = 0;
    /// A category's icon, or the things that an event hides.
    std::vector<std::string_view> glyphs;
};

/// "All" and "Bonus", and then the ones that share the places among them.
std::span<const Theme> CategoryThemes();
std::span<const Theme> CollectionThemes();
/// One for each month, from January.
std::span<const Theme> EventThemes();

} // namespace pelmora::sample
