#pragma once

#include "engine/core/Geometry.h"

#include <deque>

namespace pelmora
{

/// Tells how fast a finger was moving in its last moments, which is steadier than its last frame alone.
class VelocityTracker
{
public:
    void Reset() { _samples.clear(); }
    /// Notes the distance covered in this frame.
    void Add(Vec2 distance);
    /// For a second. Zero once the finger has rested.
    Vec2 Velocity() const;

private:
    struct Sample
    {
        double start;
        double end;
        Vec2 distance;
    };

    std::deque<Sample> _samples;
};

} // namespace pelmora
