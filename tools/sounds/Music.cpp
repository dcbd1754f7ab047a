/*
 * Holds four pieces of music as text scores and renders each to a Mix under a track name. In every
 * theme and bridge, eight chords stand beside eight melody bars parted by "|". A number after a
 * colon is a note's length in beats, a note without one lasts one beat, and "-" fills time without
 * a note. ComposeMusic hands each score to Arrange and collects the results.
 */
#include "Arranger.h"
#include "Compositions.h"
#include "Instruments.h"

namespace pelmora::sounds
{
namespace
{

using namespace instruments;

// Three beats to a bar, as in "D5:1.5 F5:.5 A5", so the figure has 6 characters, two for each
// beat. The other scores have four beats and 8 characters.
const Score PaperBoatWaltz{
    .beatsPerMinute = 92,
    .figure = "1.3.2.",
    .lead = MusicBox,
    .accompaniment = Harp,
    .theme = {"F Am7 Bbmaj7 F Gm7 Dm7 Bbmaj7 Csus",
              "A5:2 C6 | G5:2 E5 | F5 D5 F5 | C5:3 | D5 F5 Bb5 | A5:2 F5 | D5:1.5 F5:.5 A5 | G5:3"},
    .bridge = {"Dm7 Am7 Bbmaj7 F Gm7 Am7 Bb C",
               "D6:2 C6 | A5:2 E5 | F5 A5 D6 | C6:3 | Bb5:1.5 A5:.5 G5 | E5 G5 C6 | F5:2 D5 | E5:2 G5"}};

// Neighbouring string literals are joined into one, so the "|" that ends the first is what parts
// bar 4 from bar 5.
const Score GardenPath{
    .beatsPerMinute = 90,
    .figure = "1.23.2.3",
    .lead = Kalimba,
    .accompaniment = Marimba,
    .theme = {"D Bm7 Gmaj7 Asus D F#m7 Em7 Asus",
              "-:.5 A4:.5 D5:.5 E5:.5 F#5:1.5 A5:.5 | F#5:1.5 E5:.5 D5:2 | -:.5 B4:.5 D5:.5 E5:.5 F#5 D5 | E5:3 - |"
              "-:.5 A4:.5 D5:.5 E5:.5 F#5:1.5 A5:.5 | C#6:1.5 A5:.5 E5:2 | G5 F#5:.5 E5:.5 B4 D5 | E5:2 -:2"},
    .bridge = {"Gmaj7 A F#m7 Bm7 Em7 F#m7 Gmaj7 Asus",
               "B5:1.5 A5:.5 F#5:2 | E5:.5 F#5:.5 A5 E5:2 | A5:1.5 F#5:.5 E5 C#5 | D5:3 - |"
               "-:.5 E5:.5 G5:.5 A5:.5 B5:2 | A5:1.5 E5:.5 F#5:2 | D5 B4 D5 F#5 | E5:3 -"}};

const Score EveningLanterns{
    .beatsPerMinute = 72,
    .figure = "1234.3..",
    .lead = Flute,
    .accompaniment = Harp,
    .theme = {"Abmaj7 Gm7 Fm7 Ebmaj7 Abmaj7 Cm7 Fm7 Bbsus",
              "C5:2 Eb5 G5 | F5:3 D5 | Eb5:2 C5 Ab4 | Bb4:3 - | C5:2 Eb5 G5 | Bb5:2 G5:2 | Ab5 G5 Eb5 C5 | F5:3 -"},
    .bridge = {
        "Cm7 Gm7 Abmaj7 Eb Fm7 Gm7 Abmaj7 Bb",
        "G5:3 Eb5 | D5:2 Bb4:2 | C5 Eb5 G5:1.5 F5:.5 | Eb5:3 - | Ab4 C5 F5:2 | Bb4 D5 F5:2 | Eb5:2 C5:2 | D5:3 -"}};

/// The track that a new player hears, in the key of the effects.
const Score SunnyWindow{
    .beatsPerMinute = 80,
    .figure = ".123.232",
    .lead = FeltPiano,
    .accompaniment = FeltPiano,
    .theme = {"C Em7 Fmaj7 G Am7 Em7 Dm7 Gsus", "E5:1.5 G5:.5 D5 C5 | B4:3 G4 | A4 C5 E5:1.5 D5:.5 | D5:3 - |"
                                                "E5:1.5 G5:.5 A5 G5 | E5:2 D5 B4 | C5:1.5 A4:.5 F5 E5 | D5:3 -"},
    .bridge = {"Fmaj7 G Em7 Am7 Dm7 C Fmaj7 Gsus", "A5:2 G5 E5 | D5:1.5 E5:.5 G5:2 | G5:2 E5 D5 | C5:1.5 D5:.5 E5:2 |"
                                                   "F5:1.5 E5:.5 D5 A4 | C5:2 G4:2 | A4 C5 E5 C5 | D5:2 -:2"}};

} // namespace

std::map<std::string, Mix> ComposeMusic()
{
    // The elements of an initializer list are const, so each mix is copied into the map. Of two
    // equal names the map would keep one.
    return {{"track_0", Arrange(PaperBoatWaltz)},
            {"track_1", Arrange(GardenPath)},
            {"track_2", Arrange(EveningLanterns)},
            {"track_3", Arrange(SunnyWindow)}};
}

} // namespace pelmora::sounds
