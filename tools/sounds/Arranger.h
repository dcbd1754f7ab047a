#pragma once

#include "Mix.h"

namespace pelmora::sounds
{

/// Eight bars.
struct Strain
{
    /// One for each bar, such as "Bbmaj7 Am7 Csus".
    std::string_view chords;
    /// Notes as "name:beats", or a name alone for one beat. "-" is a rest and "|" ends a bar.
    std::string_view melody;
};

struct Score
{
    double beatsPerMinute;
    /// The accompaniment of one bar in eighths: "1" to "4" are the chord's notes from below, and "." is a rest.
    std::string_view figure;
    const Instrument& lead;
    const Instrument& accompaniment;
    Strain theme;
    Strain bridge;
};

/// Makes a loop of the theme, the theme more fully, the bridge, and an interlude that lets the ear rest.
/// Throws `std::runtime_error` for a bar of the wrong length.
Mix Arrange(const Score& score);

} // namespace pelmora::sounds
