#pragma once

namespace pelmora
{

/// The sound effects, in the order of the audio pack.
enum class SoundClip
{
    Click,
    Select,
    WrongSelect,
    Hint,
    Win,
    Loose,
    Coin
};

} // namespace pelmora
