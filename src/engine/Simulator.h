#pragma once

#include "engine/Engine.h"
#include "engine/core/DateTime.h"

namespace pelmora
{

/// Runs the engine without a window on a virtual clock, as fast as it can, and plays the user's fingers.
/// Before each frame it lets background work finish, however long that takes, so that runs repeat on a busy machine
/// as on a quiet one; only an answer that stalls midway is left to the game's own clock. Points are in world space.
class Simulator
{
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    Simulator(const Engine::Settings& settings, DateTime now);

    Engine& GetEngine() { return _engine; }

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Steps until the condition holds, for at most that much game time, and returns whether it does.
    bool WaitUntil(const std::function<bool()>& condition, double limitSeconds);

    // Each of these steps one frame.
    void Press(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Release(int finger = 0);
    void Wheel(Vec2 point, float steps);

    void Tap(Vec2 point);
    /// Moves at an even pace and lifts the finger while it is still moving.
    void Fling(Vec2 from, Vec2 to, double seconds);
    /// Comes to rest before it lifts the finger, so that nothing coasts on.
    void Drag(Vec2 from, Vec2 to, double seconds);

private:
    void Slide(Vec2 from, Vec2 to, double seconds);

    Engine _engine;
};

} // namespace pelmora
