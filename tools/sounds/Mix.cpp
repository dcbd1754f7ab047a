/*
 * Synthesises notes as sums of decaying sine waves, adds them into a stereo buffer and finishes
 * the buffer with reverb and a set peak. Play renders a note alone and then adds it at its place,
 * so notes can come in any order. Master has to come once, after the last note, since it changes
 * the whole buffer and a second call would add reverb to the reverb.
 */
#include "Mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelmora::sounds
{
namespace
{

using std::numbers::pi;

constexpr double HighestOvertone = 9000;
constexpr double VibratoRate = 4.8;
constexpr double SlideSeconds = 0.025;

/// From 0 to 1 without a corner, which would be heard as a click.
double Ramp(double share)
{
    share = std::clamp(share, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

std::vector<double> Render(const Instrument& instrument, const Note& note)
{
    // Pitch 69 is 440 Hz and twelve steps double it, so 60 is about 261.6 Hz.
    const double frequency = 440 * std::exp2((note.pitch - 69) / 12.0);
    const double end = note.length + instrument.release;
    std::vector<double> samples(static_cast<std::size_t>(end * SampleRate));
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        const double time = static_cast<double>(i) / SampleRate;
        for (const Overtone& overtone : instrument.overtones)
        {
            // Partials that are too high are left out, as are those past ten decay times, where
            // less than a twenty-thousandth of their level remains.
            if (overtone.ratio * frequency < HighestOvertone && time < overtone.decay * 10)
                samples[i] += overtone.level * std::exp(-time / overtone.decay) * std::sin(phase * overtone.ratio);
        }
        // Rises from zero over the attack and reaches zero again at the end of the release, so a
        // note neither starts nor stops with a jump.
        samples[i] *= note.level * Ramp(time / instrument.attack) * Ramp((end - time) / instrument.release);

        // Ramp of the time lets the vibrato grow over the first second.
        const double vibrato = 1 + instrument.vibrato * Ramp(time) * std::sin(2 * pi * VibratoRate * time);
        const double slide = std::exp2(note.slide / 12 * std::exp(-time / SlideSeconds));
        // The phase is summed up step by step, because a frequency that changes would make a phase
        // computed from the time jump.
        phase += 2 * pi * frequency * vibrato * slide / SampleRate;
    }
    return samples;
}

/// A feedback delay network: eight echoes that feed each other and grow duller each time round.
class Room
{
public:
    explicit Room(double seconds)
    {
        // The lengths are different primes, so echoes seldom coincide. The gain is chosen so that
        // a sound has dropped to a thousandth after the given seconds, whatever the length of its
        // line.
        for (const int length : {1201, 1559, 1871, 2269, 2693, 3079, 3571, 4099})
            _lines.push_back({std::vector<double>(length), std::pow(0.001, length / (seconds * SampleRate))});
    }

    std::array<double, 2> Next(Mix::Frame input)
    {
        constexpr double Brightness = 0.45;
        std::array<double, 2> output{};
        for (std::size_t i = 0; i < _lines.size(); ++i)
        {
            Line& line = _lines[i];
            // Reads the sample written one full line length ago, which has to happen before the
            // loop below overwrites it. Moving only part of the way to the new value dulls high
            // tones.
            line.heard += Brightness * (line.samples[_time % line.samples.size()] * line.gain - line.heard);
            output[i % 2] += line.heard;
        }
        // Needs the sum over all lines, hence the two loops. Subtracting this share from each line
        // mixes them without adding energy.
        const double reflected = (output[0] + output[1]) * 2 / _lines.size();
        for (std::size_t i = 0; i < _lines.size(); ++i)
        {
            Line& line = _lines[i];
            line.samples[_time % line.samples.size()] = line.heard - reflected + input[i % 2] * (i & 2 ? -0.5 : 0.5);
        }
        ++_time;
        return output;
    }

private:
    struct Line
    {
        std::vector<double> samples;
        double gain;
        double heard = 0;
    };

    std::vector<Line> _lines;
    std::size_t _time = 0;
};

} // namespace

int Pitch(std::string_view name)
{
    // The gaps in the text stand for the black keys, so the index is the semitone: G is 7, and G5
    // is (5 + 1) * 12 + 7 = 79.
    const int step = static_cast<int>(std::string_view("C D EF G A B").find(name.front()));
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    return (name.back() - '0' + 1) * 12 + step + accidental;
}

Mix::Mix(double seconds, Ending ending) : _frames(std::lround(seconds * SampleRate)), _ending(ending) {}

void Mix::Play(const Instrument& instrument, const Note& note)
{
    // Maps pan -1 to 1 onto a quarter circle, so the squares of both gains always add up to 1 and
    // a note keeps its power as it moves.
    const double angle = (note.pan + 1) * pi / 4;
    std::size_t at = std::lround(note.start * SampleRate);
    for (const double sample : Render(instrument, note))
    {
        if (at >= _frames.size() && _ending != Ending::Loop)
            return;
        // In a loop the tail of a late note wraps round to the beginning, so the seam is not
        // heard.
        Frame& frame = _frames[at++ % _frames.size()];
        frame[0] += sample * std::cos(angle);
        frame[1] += sample * std::sin(angle);
    }
}

void Mix::Master(double reverbSeconds, double reverbLevel, double peak)
{
    AddReverb(reverbSeconds, reverbLevel);
    if (_ending == Ending::FadeOut)
        FadeOut();

    // Measured after reverb and fade, for both change the peak. One scale for both channels keeps
    // the stereo balance.
    float loudest = 0;
    for (const Frame& frame : _frames)
        loudest = std::max({loudest, std::abs(frame[0]), std::abs(frame[1])});
    const auto scale = static_cast<float>(peak / loudest);
    for (Frame& frame : _frames)
        frame = {frame[0] * scale, frame[1] * scale};
}

void Mix::AddReverb(double seconds, double level)
{
    Room room(seconds);
    // A loop begins in a room that still rings with its end.
    if (_ending == Ending::Loop)
        std::ranges::for_each(_frames, [&](Frame frame) { room.Next(frame); });

    for (Frame& frame : _frames)
    {
        // The room gets the frame before the echo is added to it; otherwise the reverb would feed
        // on its own output.
        const auto [left, right] = room.Next(frame);
        frame[0] += left * level;
        frame[1] += right * level;
    }
}

void Mix::FadeOut()
{
    const std::size_t length = _frames.size() / 3;
    for (std::size_t i = 0; i < length; ++i)
    {
        // Counts back from the last frame, which is multiplied by zero, to full level a third of
        // the way from the end.
        for (float& sample : _frames[_frames.size() - 1 - i])
            sample *= Ramp(static_cast<double>(i) / length);
    }
}

} // namespace pelmora::sounds
