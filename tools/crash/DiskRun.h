#pragma once

#include "Stand.h"

namespace pelmora::crash
{

/// Whether this process may mount a filesystem of its own, as it can in a private user and mount namespace.
bool CanMount();

/// Plays on a small filesystem, fills it up and plays on, then checks that the game answered every command, logged
/// no fault and no silent failure, quit in the ordinary way and kept its old files; then frees the space and checks
/// that the next start has everything that had been saved. Needs `CanMount`. Throws at the first failure.
void RunFullDisk(Stand& stand, int moves);

} // namespace pelmora::crash
