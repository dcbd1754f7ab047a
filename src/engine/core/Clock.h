#pragma once

#include "engine/core/DateTime.h"

/// The one source of the time of day: the system's clock, or a virtual one that moves only when told to.
/// `ResetStatics` returns to the system's clock and time zone. Safe on any thread.
namespace pelmora::Clock
{

DateTime UtcNow();
/// Local time.
DateTime Now();

/// Seconds of real time since launch. Unlike game time it runs on while the app is paused, and it never jumps back.
double SecondsSinceStart();

/// The processor time that the calling thread has used, in milliseconds. A busy machine stretches it least, so it
/// measures the work of a frame where real time would measure the machine.
double ThreadMilliseconds();

/// How far local time is ahead of UTC at that instant.
TimeSpan UtcOffset(DateTime utc);

/// Stops the clock at `now`, which is local time unless its kind is UTC.
void UseVirtual(DateTime now);
bool IsVirtual();

/// Lets time pass on the virtual clock, as each frame does. The system's clock needs no help and ignores it.
void Advance(TimeSpan span);
/// Moves the time of day alone, either way, as a player who sets the device's clock does.
void Skip(TimeSpan span);

/// Replaces the system's time zone by a fixed offset. Call it before `UseVirtual`.
void UseUtcOffset(TimeSpan offset);

} // namespace pelmora::Clock
