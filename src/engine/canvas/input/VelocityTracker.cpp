/*
 * Averages a finger's speed over a short sliding window of frames.
 */
#include "engine/canvas/input/VelocityTracker.h"

#include "engine/core/Time.h"

namespace pelmora
{
namespace
{

constexpr double MemorySeconds = 0.08;
constexpr double RestSeconds = 0.06;

} // namespace

void VelocityTracker::Add(Vec2 distance)
{
    const double now = Time::Now();
    _samples.push_back({now - Time::Delta(), now, distance});
    // The sample just added ends now, so the loop stops before the list is empty.
    while (_samples.front().end < now - MemorySeconds)
        _samples.pop_front();
}

Vec2 VelocityTracker::Velocity() const
{
    // Measures the gap up to this frame's start, so one long frame does not pass for rest.
    if (_samples.empty() || Time::Now() - Time::Delta() - _samples.back().end > RestSeconds)
        return {};

    Vec2 distance;
    for (const Sample& sample : _samples)
        distance += sample.distance;
    const auto seconds = static_cast<float>(_samples.back().end - _samples.front().start);
    return seconds > 0 ? distance / seconds : Vec2{};
}

} // namespace pelmora
