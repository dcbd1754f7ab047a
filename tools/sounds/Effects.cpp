/*
 * Composes the short sound effects of the game from the shared instruments. Each function makes a
 * mix of fixed length, places its notes by start time in seconds and masters it last. Notes that
 * ring past the end are cut, and the fade over the last third hides it. The last number given to
 * Master is the peak, which sets how loud the effects are beside each other, from 0.2 for the coin
 * to 0.48 for the win.
 */
#include "Compositions.h"
#include "Instruments.h"

namespace pelmora::sounds
{
namespace
{

using namespace instruments;

/// Plays notes one after another, moving from left to right.
void Run(Mix& mix, const Instrument& instrument, std::initializer_list<std::string_view> names, Note note, double step)
{
    constexpr double Width = 0.5;
    // The note is a copy that serves as a template: its pitch and pan are replaced, and its start
    // is that of the first name.
    note.pan = -Width / 2;
    for (const std::string_view name : names)
    {
        note.pitch = Pitch(name);
        mix.Play(instrument, note);
        note.start += step;
        // Three names are heard at -0.25, 0 and 0.25.
        note.pan += Width / (names.size() - 1);
    }
}

Mix Click()
{
    Mix mix(0.1, Mix::Ending::FadeOut);
    // A negative slide starts below the pitch, here by five semitones, and rises to it within a
    // fraction of a second.
    mix.Play(Drop, {.pitch = Pitch("G5"), .length = 0.05, .slide = -5});
    mix.Master(0.2, 0.03, 0.22);
    return mix;
}

/// A bright step up: a difference is found.
Mix Select()
{
    Mix mix(0.75, Mix::Ending::FadeOut);
    Run(mix, Marimba, {"E5", "G5", "C6"}, {.length = 0.2}, 0.06);
    // Enters together with the third marimba note, which starts after two steps of 0.06.
    mix.Play(Chime, {.pitch = Pitch("E6"), .start = 0.12, .length = 0.2, .level = 0.3});
    mix.Master(0.8, 0.15, 0.36);
    return mix;
}

/// Two low knocks that say no without scolding.
Mix WrongSelect()
{
    Mix mix(0.5, Mix::Ending::FadeOut);
    // The positive slide makes each knock start a semitone and a half too high and fall.
    Run(mix, Marimba, {"D4", "B3"}, {.length = 0.03, .slide = 1.5}, 0.13);
    mix.Master(0.4, 0.08, 0.34);
    return mix;
}

Mix Hint()
{
    Mix mix(1.3, Mix::Ending::FadeOut);
    Run(mix, Harp, {"G4", "C5", "D5", "G5", "A5"}, {.length = 0.2}, 0.05);
    // The chimes begin just after the last harp note, which starts at 0.2.
    Run(mix, Chime, {"D6", "G6", "E6", "A6"}, {.start = 0.25, .length = 0.1, .level = 0.45}, 0.08);
    mix.Master(1.4, 0.25, 0.33);
    return mix;
}

/// A climb, a breath on the dominant, and home.
Mix Win()
{
    Mix mix(2.8, Mix::Ending::FadeOut);
    Run(mix, Kalimba, {"G4", "C5", "E5", "G5"}, {.length = 0.1}, 0.11);
    // These start at 0.55 and 0.715, so the closing chord at 0.88 comes exactly one step later.
    // Changing the step means moving the chord too.
    Run(mix, Kalimba, {"A5", "B5"}, {.start = 0.55, .length = 0.01}, 0.165);
    Run(mix, Harp, {"G3", "D4", "F4"}, {.start = 0.55, .length = 0.01, .level = 0.4}, 0.02);
    // A step this small rolls the chord: its six notes enter within 0.075 seconds.
    Run(mix, FeltPiano, {"C3", "G3", "E4", "G4", "E5", "C6"}, {.start = 0.88, .length = 1.3, .level = 0.45}, 0.015);
    Run(mix, Chime, {"C6", "E6", "G6", "C7"}, {.start = 0.95, .length = 0.4, .level = 0.25}, 0.11);
    mix.Master(1.6, 0.2, 0.48);
    return mix;
}

/// A sigh that lands softly.
Mix Loose()
{
    Mix mix(2.2, Mix::Ending::FadeOut);
    Run(mix, FeltPiano, {"E5", "D5", "B4"}, {.length = 0.05}, 0.24);
    // The same kind of roll, about one step after the last note of the falling line.
    Run(mix, FeltPiano, {"A2", "E3", "C4", "A4"}, {.start = 0.74, .length = 0.9, .level = 0.55}, 0.025);
    mix.Master(1.4, 0.2, 0.38);
    return mix;
}

Mix Coin()
{
    // The overtone at 2.76 is no whole multiple of the note, which gives the ring of metal.
    const Instrument metal{{{1, 1, 0.09}, {2, 0.15, 0.05}, {2.76, 0.12, 0.03}}, 0.002, 0.15};
    Mix mix(0.4, Mix::Ending::FadeOut);
    Run(mix, metal, {"E6", "G6", "C7"}, {.length = 0.1}, 0.035);
    mix.Master(0.5, 0.1, 0.2);
    return mix;
}

} // namespace

std::map<std::string, Mix> ComposeEffects()
{
    return {{"click", Click()}, {"select", Select()}, {"wrong_select", WrongSelect()}, {"hint", Hint()}, {"win", Win()},
            {"loose", Loose()}, {"coin", Coin()}};
}

} // namespace pelmora::sounds
