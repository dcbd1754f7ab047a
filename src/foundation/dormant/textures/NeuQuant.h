#pragma once

#include "engine/core/Types.h"

#include <array>

namespace pelmora
{

/// Finds a palette for a picture with a one-dimensional self-organising map, after Dekker's "Kohonen neural networks
/// for optimal colour quantization" (1994).
class NeuQuant
{
public:
    using Rgb = std::array<std::uint8_t, 3>;

    /// Learns from one in `samplingFactor` of the pixels, which are three bytes each. A small picture is read whole.
    NeuQuant(ByteView pixels, int colorsCount, int samplingFactor);

    /// The palette's colour that is closest to this one.
    Rgb Nearest(Rgb color) const;

private:
    struct Neuron
    {
        std::array<double, 3> color;
        /// How often it has been the closest of late.
        double frequency;

        double DistanceTo(Rgb sample) const;
    };

    int Contest(Rgb sample);
    void Pull(int winner, Rgb sample, double rate, int radius);

    std::vector<Neuron> _neurons;
};

} // namespace pelmora
