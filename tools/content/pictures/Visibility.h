#pragma once

#include "drawing/Geometry.h"
#include "drawing/Raster.h"

namespace pelmora::sample
{

/// A phone of 450 by 975 points shows the middle 1125 units of a picture across its width.
constexpr double ScreenPixelsPerUnit = 450.0 / 1125;

/// How plainly a change shows on a phone, judged on both versions blurred by about two screen pixels. The blur
/// erases what the eye cannot make out at that size: a nearly symmetric thing mirrored, a sliver, a faint tint.
struct Visibility
{
    /// The largest difference left after the blur, from 0 to 255, in the channel that differs most.
    int strength = 0;
    /// Screen pixels in which the blurred versions still differ clearly.
    double area = 0;

    static constexpr int LeastStrength = 110;
    static constexpr double LeastArea = 150;

    /// Whether a player who looks at the spot sees that something changed, without hunting for it.
    bool IsPlain() const;
};

/// Compares `changed` with the part of `original` that it would replace, whose top left corner is at `corner`.
Visibility MeasureChange(const Raster& original, Point corner, const Raster& changed);

} // namespace pelmora::sample
