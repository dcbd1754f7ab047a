#include "engine/Simulator.h"

#include "engine/core/Clock.h"
#include "engine/core/Threads.h"

namespace pelmora
{
namespace
{

// How long an answer that has begun may go silent before the game's own clock runs on and lets it see the stall.
// Until an answer begins, the server may be working on it for any time, and the request's own limits end a wait
// for a server that never answers. A sanitized build does everything several times slower.
#ifdef PELMORA_SANITIZED
constexpr std::chrono::seconds PatienceWithAStall(6);
#else
constexpr std::chrono::seconds PatienceWithAStall(2);
#endif
constexpr double RestBeforeRelease = 0.1;

std::int64_t FramesIn(double seconds)
{
    return static_cast<std::int64_t>(std::ceil(seconds / Simulator::FrameSeconds - 1e-3));
}

} // namespace

Simulator::Simulator(const Engine::Settings& settings, DateTime now) : _engine(settings)
{
    Clock::UseVirtual(now);
}

void Simulator::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
    {
        BackgroundJob::WaitForAll(PatienceWithAStall);
        _engine.Step(FrameSeconds);
    }
}

void Simulator::Wait(double seconds)
{
    WaitUntil([] { return false; }, seconds);
}

bool Simulator::WaitUntil(const std::function<bool()>& condition, double limitSeconds)
{
    for (std::int64_t left = FramesIn(limitSeconds); !condition(); --left)
    {
        if (left <= 0)
            return false;
        Step();
    }
    return true;
}

void Simulator::Press(Vec2 point, int finger)
{
    _engine.GetInput().Press(finger, point);
    Step();
}

void Simulator::Move(Vec2 point, int finger)
{
    _engine.GetInput().Move(finger, point);
    Step();
}

void Simulator::Release(int finger)
{
    _engine.GetInput().Release(finger);
    Step();
}

void Simulator::Wheel(Vec2 point, float steps)
{
    _engine.GetInput().Wheel(point, {0, steps});
    Step();
}

void Simulator::Tap(Vec2 point)
{
    Press(point);
    Release();
}

void Simulator::Fling(Vec2 from, Vec2 to, double seconds)
{
    Slide(from, to, seconds);
    Release();
}

void Simulator::Drag(Vec2 from, Vec2 to, double seconds)
{
    Slide(from, to, seconds);
    Wait(RestBeforeRelease);
    Release();
}

void Simulator::Slide(Vec2 from, Vec2 to, double seconds)
{
    Press(from);
    const std::int64_t frames = std::max<std::int64_t>(FramesIn(seconds), 1);
    for (std::int64_t frame = 1; frame <= frames; ++frame)
        Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
}

} // namespace pelmora
