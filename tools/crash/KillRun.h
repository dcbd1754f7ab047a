#pragma once

#include "Stand.h"

namespace pelmora::crash
{

/// Plays on one data folder and kills the game at moments that the seed picks, then starts it again and checks that
/// it comes up and has kept everything that was on disk at the kill. Throws at the first failure, keeping the folder.
/// Prints what it did.
void RunKills(Stand& stand, int kills);

} // namespace pelmora::crash
