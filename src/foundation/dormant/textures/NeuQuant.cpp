/*
 * Learns a palette by moving a row of neurons, each holding a colour, towards sampled pixels. For
 * a sample, Contest picks the neuron to train and Pull shifts it and its neighbours, while the
 * rate and radius shrink so that later samples change the row less. Learning ends in the
 * constructor; Nearest then searches the finished row without changing it.
 */
#include "foundation/dormant/textures/NeuQuant.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pelmora
{

namespace
{

constexpr size_t Cycles = 100;
constexpr double RadiusDecay = 1.0 / 30;
constexpr double FrequencyDecay = 1.0 / 1024;
/// How much a neuron that seldom wins is favoured, so that none stays unused.
constexpr double BiasStrength = 1024;
/// Stepping by about this many pixels, with no factor in common with their count, samples a picture evenly.
constexpr size_t Stride = 499;

size_t StrideFor(size_t pixelCount)
{
    // With no common factor, `i * stride % pixelCount` does not repeat a pixel until it has been
    // through them all. For 998 pixels, 499 and 500 fail and 501 is taken. The count must not be
    // 0, or the loop would never end; the constructor returns before that.
    size_t stride = Stride;
    while (std::gcd(stride, pixelCount) != 1)
        ++stride;
    return stride;
}

} // namespace

NeuQuant::NeuQuant(ByteView pixels, int colorsCount, int samplingFactor)
{
    // At least one neuron is needed, as the searches dereference what they find.
    const int count = std::max(colorsCount, 1);
    for (int i = 0; i < count; ++i)
    {
        const double grey = 256.0 * i / count;
        _neurons.push_back({{grey, grey, grey}, 1.0 / count});
    }

    const size_t pixelCount = pixels.size() / 3;
    if (pixelCount == 0)
        return;
    // 10,000 pixels at a factor of 10 give 1,000 samples in cycles of 10, so the rate and radius
    // shrink 100 times.
    const size_t samples = pixelCount < Stride ? pixelCount : pixelCount / samplingFactor;
    const size_t samplesInCycle = std::max<size_t>(samples / Cycles, 1);
    const size_t stride = StrideFor(pixelCount);
    const double rateDecay = 1 / (30 + (samplingFactor - 1) / 3.0);

    double rate = 1;
    double radius = count / 8.0;
    for (size_t i = 0; i < samples; ++i)
    {
        const ByteView pixel = pixels.subspan(i * stride % pixelCount * 3, 3);
        const Rgb sample{pixel[0], pixel[1], pixel[2]};
        Pull(Contest(sample), sample, rate, std::max(static_cast<int>(radius), 1));
        if ((i + 1) % samplesInCycle == 0)
        {
            rate *= 1 - rateDecay;
            radius *= 1 - RadiusDecay;
        }
    }
}

NeuQuant::Rgb NeuQuant::Nearest(Rgb color) const
{
    const Neuron& nearest =
        *std::ranges::min_element(_neurons, {}, [color](const Neuron& neuron) { return neuron.DistanceTo(color); });
    Rgb result;
    // Adding 0.5 makes the cut to a whole byte round to the nearest: 63.6 gives 64.
    std::ranges::transform(nearest.color, result.begin(), [](double value) { return std::min(value + 0.5, 255.0); });
    return result;
}

double NeuQuant::Neuron::DistanceTo(Rgb sample) const
{
    return std::abs(color[0] - sample[0]) + std::abs(color[1] - sample[1]) + std::abs(color[2] - sample[2]);
}

int NeuQuant::Contest(Rgb sample)
{
    const auto distance = [sample](const Neuron& neuron) { return neuron.DistanceTo(sample); };
    const auto biased = [&](const Neuron& neuron) { return distance(neuron) + BiasStrength * neuron.frequency; };
    const auto winner = std::ranges::min_element(_neurons, {}, biased);
    const auto closest = std::ranges::min_element(_neurons, {}, distance);

    for (Neuron& neuron : _neurons)
        neuron.frequency *= 1 - FrequencyDecay;
    // The closest neuron gains what the decay took from the whole row, so the frequencies keep
    // adding up to about 1. It may differ from the winner, which is the one returned for training.
    closest->frequency += FrequencyDecay;
    return static_cast<int>(winner - _neurons.begin());
}

void NeuQuant::Pull(int winner, Rgb sample, double rate, int radius)
{
    const int end = std::min(winner + radius, static_cast<int>(_neurons.size()));
    for (int i = std::max(winner - radius + 1, 0); i < end; ++i)
    {
        // The pull weakens with distance from the winner: 2 places away with a radius of 4, `away`
        // is 0.5 and the factor 0.75.
        const double away = static_cast<double>(i - winner) / radius;
        for (size_t channel = 0; channel < sample.size(); ++channel)
            _neurons[i].color[channel] += rate * (1 - away * away) * (sample[channel] - _neurons[i].color[channel]);
    }
}

} // namespace pelmora
