#pragma once

#include "drive/Driver.h"
#include "engine/core/Random.h"

#include <deque>

namespace pelmora::stress
{

/// Plays the real game at random: taps, drags, pinches, pauses, lost connections, links, clock jumps and restarts.
/// It throws as soon as a fault is logged, input stays locked, there is no way back to the menu, or a picture whose
/// differences were all found brings no win.
/// The same seed plays the same game.
class RandomPlayer
{
public:
    RandomPlayer(drive::Driver::Settings settings, std::uint64_t seed);

    void Play(int actions);
    /// The latest actions and the screen that each was made on.
    std::string History() const;

private:
    void Act();
    void TapControl();
    void TapDifference();
    void TapAnywhere();
    void Drag();
    void Pinch();
    void TurnWheel();
    void Idle();
    void LeaveAndReturn();
    void SwitchConnection();
    void FollowLink();
    void JumpClock();
    void Resize();
    void Restart();

    void CheckHealth();
    void CheckWin();
    void FindWayToMenu();
    Vec2 AnyPoint();
    void Note(std::string_view action);

    drive::Driver::Settings _settings;
    Random _random;
    std::optional<drive::Driver> _game;
    drive::ScreenState _state;
    std::deque<std::string> _history;
    int _faultsBefore;

    /// A level on screen with every difference found.
    struct Finished
    {
        std::string key;
        /// The frame from which its win is awaited.
        std::int64_t since = 0;
        bool won = false;
    };
    std::optional<Finished> _finished;
};

} // namespace pelmora::stress
