#pragma once

#include "engine/core/Color.h"

namespace pelmora
{

/// A colour as hue in degrees, saturation and value. Black has the hue -1, and other greys 0.
struct ColorHSV
{
    /// Each is clamped to between 0 and 1.
    ColorHSV(float hue, float saturation, float value);
    explicit ColorHSV(Color color);

    /// Opaque.
    Color GetColor() const;

    float h = 0;
    float s = 0;
    float v = 0;
};

namespace ColorExtensions
{

/// The colour's grey, faded towards white as `opacity` falls to 0. Alpha is kept.
Color GetGrayscaleColor(Color color, float opacity);

} // namespace ColorExtensions

} // namespace pelmora
