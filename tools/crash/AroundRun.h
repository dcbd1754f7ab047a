#pragma once

#include "Stand.h"

namespace pelmora::crash
{

/// Plays until a level waits for its last find, then kills the game after that find at each of the frames that
/// follow it and at fine steps of real time, every time on a fresh copy of the same data folder, and checks that
/// the win was kept whole or not at all: the finish, its coins, its count and the prize of a collection. Prints
/// what it did. Throws at the first failure, keeping the folders.
void RunAroundWin(Stand& stand, int kills);

/// The same around Erase, which must leave all of the player's data or none of it.
void RunAroundErase(Stand& stand, int kills);
/// The same on copies of `base` in `dataDir`, with `beforeErase` run just before each tap on Erase and `afterKill`
/// once the game is dead and its files have been read.
void RunAroundErase(Stand& stand, int kills, const std::filesystem::path& base, const std::filesystem::path& dataDir,
                    const std::function<void()>& beforeErase, const std::function<void()>& afterKill);

} // namespace pelmora::crash
