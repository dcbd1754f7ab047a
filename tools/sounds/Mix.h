#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace pelmora::sounds
{

constexpr int SampleRate = 44100;

/// One sine wave of an instrument's tone.
struct Overtone
{
    /// To the note's frequency.
    double ratio;
    double level;
    /// Seconds in which it falls to about a third.
    double decay;
};

struct Instrument
{
    std::vector<Overtone> overtones;
    double attack;
    /// Seconds in which it dies away once the note is over.
    double release;
    /// As a share of the frequency.
    double vibrato = 0;
};

struct Note
{
    /// MIDI numbering.
    int pitch;
    double start;
    double length;
    double level = 1;
    /// From -1, left, to 1.
    double pan = 0;
    /// Semitones from which it slides into its pitch.
    double slide = 0;
};

/// The MIDI number of a name such as "F#4" or "Bb2".
int Pitch(std::string_view name);

/// A stretch of stereo sound to which notes are added.
class Mix
{
public:
    enum class Ending
    {
        FadeOut,
        /// What rings past the end sounds at the beginning, so that there is no seam.
        Loop
    };

    using Frame = std::array<float, 2>;

    Mix(double seconds, Ending ending);

    void Play(const Instrument& instrument, const Note& note);
    /// Puts the sound into a room that rings for `reverbSeconds`, and scales it to `peak`.
    void Master(double reverbSeconds, double reverbLevel, double peak);

    const std::vector<Frame>& Frames() const { return _frames; }

private:
    void AddReverb(double seconds, double level);
    void FadeOut();

    std::vector<Frame> _frames;
    Ending _ending;
};

} // namespace pelmora::sounds
