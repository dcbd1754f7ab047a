#pragma once

/// The sound device. Without one, clips and sources behave as ever, in silence.
namespace pelmora::Audio
{

/// Opens the default device if there is one. A run without a display need not call it.
void Start();
void Shutdown();
bool HasDevice();

/// Holds all sound where it is, as while the app is in the background.
void SetSuspended(bool suspended);

/// Seconds on `Clock` that passed while sound was not suspended.
double Seconds();

} // namespace pelmora::Audio
