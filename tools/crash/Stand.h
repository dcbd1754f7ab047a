#pragma once

#include "GameProcess.h"
#include "Player.h"
#include "SavedState.h"

#include <memory>

namespace pelmora::crash
{

/// What the kill and full-disk runs share: the programs, a work folder, the server's address and a clock that only
/// moves forward from one start of the game to the next.
class Stand
{
public:
    Stand(std::filesystem::path work, std::string server, std::uint64_t seed);

    const std::filesystem::path& Work() const { return _work; }
    Random& GetRandom() { return _random; }

    /// Each start logs to a file of its own in the work folder.
    std::unique_ptr<GameProcess> Start(const std::filesystem::path& dataDir);
    /// Steps a fresh game until it shows the menu or a level with its progress loaded, agreeing to the consent
    /// screen on the way, and gives its `owned` answer. Throws when it gets nowhere, or a fault is logged.
    Json ReachPlay(GameProcess& game);
    /// What the player would do on the game's screen now.
    Player::Move NextMove(GameProcess& game);
    /// One move of the player and a pause such as a person would make.
    void Play(GameProcess& game, const Player::Move& move);
    void Play(GameProcess& game, int moves);
    /// Plays until a level waits for its last find, and gives the `state` answer then. Throws when none comes.
    Json PlayToLastFind(GameProcess& game);
    /// Throws when the game has logged a fault.
    static void CheckFaults(const GameProcess& game);

private:
    void Wait(GameProcess& game, double seconds);

    std::filesystem::path _work;
    std::string _server;
    std::filesystem::path _program;
    Random _random;
    Player _player;
    DateTime _now;
    int _starts = 0;
};

/// The tap on the one difference that the level of this `state` answer has left.
std::string LastFind(const Json& state);

} // namespace pelmora::crash
