/*
 * Defines the instruments as plain data that Mix turns into sound. An overtone is its frequency
 * ratio to the note, its level and its decay in seconds; after the overtones come attack, release
 * and, for the flute alone, vibrato.
 */
#pragma once

#include "Mix.h"

/// All are dark in tone and gentle in attack, for they are heard over and over.
namespace pelmora::sounds::instruments
{

// Two partials lie close to ratio 1, so they drift in and out of step: at 440 Hz they differ by
// about half a hertz.
inline const Instrument FeltPiano{
    {{1, 1, 1.5}, {1.0012, 0.3, 2.2}, {2.001, 0.42, 0.9}, {3.004, 0.16, 0.5}, {4.009, 0.07, 0.3}, {5.02, 0.03, 0.18}},
    0.008,
    0.5};
inline const Instrument Harp{{{1, 1, 1.0}, {2, 0.35, 0.5}, {3, 0.16, 0.25}, {4, 0.05, 0.15}}, 0.006, 0.6};
inline const Instrument MusicBox{{{1, 1, 0.9}, {2, 0.12, 0.5}, {4, 0.08, 0.15}, {6.27, 0.03, 0.05}}, 0.003, 1.0};
inline const Instrument Kalimba{{{1, 1, 0.55}, {2, 0.1, 0.25}, {3, 0.05, 0.1}, {5.9, 0.08, 0.03}}, 0.003, 0.7};
inline const Instrument Marimba{{{1, 1, 0.2}, {2, 0.1, 0.1}, {3.99, 0.18, 0.045}}, 0.003, 0.3};
inline const Instrument Chime{{{1, 1, 0.45}, {1.003, 0.25, 0.6}, {2, 0.16, 0.2}, {3.01, 0.05, 0.1}}, 0.004, 0.9};
inline const Instrument Flute{{{1, 0.6, 5}, {2, 0.13, 4}, {3, 0.05, 2}, {4, 0.012, 1}}, 0.1, 0.25, 0.0035};
// Long decays hold the level, and the slow attack lets chords swell in.
inline const Instrument Pad{{{0.9985, 1, 20}, {1.0015, 0.5, 20}, {2.002, 0.22, 20}, {2.997, 0.07, 20}}, 1.1, 0.9};
inline const Instrument Bass{{{1, 1, 1.8}, {2, 0.45, 1.1}, {3, 0.14, 0.6}}, 0.02, 0.3};
inline const Instrument Drop{{{1, 1, 0.018}, {2, 0.15, 0.008}}, 0.002, 0.04};

} // namespace pelmora::sounds::instruments
