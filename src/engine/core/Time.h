#pragma once

#include <cstdint>

/// Game time, which moves only when a frame is stepped. The time of day comes from `Clock`.
namespace pelmora::Time
{

/// Seconds of all frames so far.
double Now();
/// Seconds since the previous frame.
float Delta();
/// The number of the current frame; 0 before the first.
std::int64_t Frame();

void BeginFrame(double deltaSeconds);

} // namespace pelmora::Time
