/*
 * Turns a written score into a finished stereo loop. Arrange has one Band play four strains of
 * eight bars in a row, each with its own balance of players, and then masters the result. For each
 * bar the chord symbol becomes actual pitches, which bass, pad and accompaniment play, and then
 * the melody is read word by word. Notes are placed relative to a running bar start, so strains
 * must be played in the order they are heard.
 */
#include "Arranger.h"

#include "Instruments.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace pelmora::sounds
{
namespace
{

constexpr int BarsPerStrain = 8;
constexpr int StrainsPerLoop = 4;
constexpr int Octave = 12;

/// How loud each player is during one strain.
struct Balance
{
    double lead;
    /// Bells that mark the first melody note of each bar.
    double bells;
    double accompaniment;
    double pad;
};

struct Chord
{
    int bass;
    std::vector<int> notes;
};

std::vector<std::string> Words(std::string_view text)
{
    return Text::Split(text, ' ', Text::Empties::Drop);
}

// Moves a pitch by whole octaves into the twelve semitones from the lowest upwards. From E2, which
// is 40, C4 or 60 gives 40 + (60 - 4 + 12) % 12 = 48, which is C3.
int InOctaveFrom(int lowest, int pitch)
{
    return lowest + (pitch - lowest % Octave + Octave) % Octave;
}

/// Every chord is folded into the same octave, so its voices move by small steps. Sevenths leave the root to the bass.
Chord Voice(const std::string& symbol)
{
    // Semitones above the root, by the suffix of the symbol. A suffix that is not here makes the
    // lookup throw.
    static const std::map<std::string, std::vector<int>> intervals{
        {"", {0, 4, 7}}, {"sus", {0, 5, 7}}, {"maj7", {4, 7, 11}}, {"m7", {3, 7, 10}}};

    // A symbol of one letter is fine, since index 1 is then the string's terminating null.
    const std::size_t rootLength = symbol[1] == '#' || symbol[1] == 'b' ? 2 : 1;
    const int root = Pitch(symbol.substr(0, rootLength) + "4");
    Chord chord{InOctaveFrom(Pitch("E2"), root)};
    // For "Bbmaj7" the root is 70, and 74, 77 and 81 fold to 62, 65 and 57. Sorted, and with the
    // lowest repeated an octave up, that gives 57, 62, 65, 69.
    for (const int interval : intervals.at(symbol.substr(rootLength)))
        chord.notes.push_back(InOctaveFrom(Pitch("G3"), root + interval));
    std::ranges::sort(chord.notes);
    chord.notes.push_back(chord.notes.front() + Octave);
    return chord;
}

class Band
{
public:
    // Each member is computed from those before it, so their order of declaration matters. At 120
    // beats a minute, a figure of eight eighths gives a beat of 0.5 s, a bar of 2 s and a loop of
    // 64 s.
    explicit Band(const Score& score)
        : _score(score), _beat(60 / score.beatsPerMinute), _bar(_beat * score.figure.size() / 2),
          _mix(_bar * BarsPerStrain * StrainsPerLoop, Mix::Ending::Loop), _random(score.theme.melody)
    {}

    void PlayStrain(const Strain& strain, Balance balance)
    {
        const std::vector<std::string> chords = Words(strain.chords);
        const std::vector<std::string> bars = Text::Split(strain.melody, '|');
        // The bar start is not reset between strains. Fewer than eight chords or bars make the
        // lookup throw.
        for (int bar = 0; bar < BarsPerStrain; ++bar, _barStart += _bar)
        {
            PlayChord(Voice(chords.at(bar)), balance);
            PlayMelody(bars.at(bar), balance);
        }
    }

    Mix& Result() { return _mix; }

private:
    void PlayChord(const Chord& chord, Balance balance)
    {
        Play(instruments::Bass, {chord.bass, 0, _bar - 0.15, 0.3});
        // Only the three chord notes, spread from left to right; the octave on top is left to the
        // accompaniment.
        for (int voice = 0; voice < 3; ++voice)
            Play(instruments::Pad, {chord.notes[voice], 0, _bar - 0.2, balance.pad, (voice - 1) * 0.6});

        for (std::size_t eighth = 0; eighth < _score.figure.size(); ++eighth)
        {
            if (_score.figure[eighth] == '.')
                continue;
            const int voice = _score.figure[eighth] - '1';
            const double start = eighth * _beat / 2;
            const double level = balance.accompaniment * (eighth % 2 == 0 ? 1 : 0.75);
            // A note holds for two beats at most and never past the bar line, where the chord
            // changes. Only its release rings over.
            Play(_score.accompaniment,
                 {chord.notes[voice], start, std::min(_bar - start, 2 * _beat), level, -0.45 + voice * 0.15});
        }
    }

    void PlayMelody(const std::string& bar, Balance balance)
    {
        double start = 0;
        for (const std::string& word : Words(bar))
        {
            const std::vector<std::string> fields = Text::Split(word, ':');
            const double length = _beat * (fields.size() > 1 ? Text::ParseDouble(fields[1]).value() : 1);
            if (fields[0] != "-")
            {
                const int pitch = Pitch(fields[0]);
                Play(_score.lead, {pitch, start, length * 0.9, balance.lead * (length < _beat ? 0.8 : 1), 0.15});
                const int bell = InOctaveFrom(Pitch("G5"), pitch);
                // The balance is this bar's own copy, so clearing the bells after the first
                // sounding note silences them for the rest of the bar only.
                Play(instruments::Chime, {bell, start, length, std::exchange(balance.bells, 0), 0.5});
            }
            start += length;
        }
        // Lengths are sums of fractions, so they are compared with a small tolerance.
        if (std::abs(start - _bar) > 1e-6)
            throw std::runtime_error("this bar has the wrong length: " + bar);
    }

    /// A little unevenly, as a person would.
    void Play(const Instrument& instrument, Note note)
    {
        // The delay is never negative, so the first note cannot start before the mix does. Both
        // random numbers are drawn even for a silent note, so muting one player leaves the
        // unevenness of the others as it was.
        note.start += _barStart + _random.Range(0.02f, 0.034f);
        note.level *= _random.Range(0.86f, 1.0f);
        if (note.level > 0)
            _mix.Play(instrument, note);
    }

    const Score& _score;
    double _beat;
    double _bar;
    Mix _mix;
    Random _random;
    double _barStart = 0;
};

} // namespace

Mix Arrange(const Score& score)
{
    Band band(score);
    band.PlayStrain(score.theme, {.lead = 0.5, .bells = 0, .accompaniment = 0.2, .pad = 0.025});
    band.PlayStrain(score.theme, {.lead = 0.5, .bells = 0.09, .accompaniment = 0.22, .pad = 0.045});
    band.PlayStrain(score.bridge, {.lead = 0.52, .bells = 0, .accompaniment = 0.23, .pad = 0.06});
    // The lead is silent, but its melody is still read, because the bells take their notes from
    // it.
    band.PlayStrain(score.theme, {.lead = 0, .bells = 0.18, .accompaniment = 0.24, .pad = 0.05});
    band.Result().Master(2.6, 0.28, 0.8);
    // Result returns a reference, so without the move the whole mix would be copied.
    return std::move(band.Result());
}

} // namespace pelmora::sounds
