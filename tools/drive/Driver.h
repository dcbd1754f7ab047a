#pragma once

#include "drive/ScreenState.h"
#include "engine/Simulator.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"

namespace pelmora::drive
{

/// Plays the real game without a display, on a virtual clock. Making one launches the game, and destroying it is the
/// ordinary shutdown. Points are window pixels from the top left. What cannot be done throws `std::runtime_error`.
class Driver
{
public:
    struct Settings
    {
        platform::LaunchOptions launch;
        Vec2 size{450, 975};
        /// Where the clock starts; the real time unless given.
        std::optional<DateTime> now;
        bool offline = false;
        std::uint64_t seed = 1;
        /// Runs once the engine is up, in place of `StartGame`: for a test that first provides stand-ins of its own.
        Callback start;
    };

    using Condition = std::function<bool(const ScreenState&)>;

    explicit Driver(const Settings& settings);

    Engine& GetEngine() { return _simulator.GetEngine(); }
    ScreenState State() const { return ScreenState::Capture(); }
    void Shot(const std::filesystem::path& file) { GetEngine().SaveScreenshot(file); }

    void Wait(double seconds) { _simulator.Wait(seconds); }
    /// Waits for at most that much game time, and returns whether the condition came to hold.
    [[nodiscard]] bool WaitUntil(const Condition& condition, double limitSeconds = 30);
    /// Waits until a node with that name or key can be tapped.
    void WaitFor(std::string_view name, double limitSeconds = 30);

    void Tap(Vec2 point) { _simulator.Tap(FlipY(point)); }
    /// The centre of the top-most tappable node with that name or key.
    void Tap(std::string_view name);
    void TapWhenReady(std::string_view name, double limitSeconds = 30);

    // Each of these steps one frame.
    void Press(int finger, Vec2 point) { _simulator.Press(FlipY(point), finger); }
    void Move(int finger, Vec2 point) { _simulator.Move(FlipY(point), finger); }
    void Release(int finger) { _simulator.Release(finger); }
    /// Positive steps are away from the user: up in a list, closer in a picture.
    void Wheel(Vec2 point, float steps) { _simulator.Wheel(FlipY(point), steps); }

    /// Comes to rest before it lets go.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3) { _simulator.Drag(FlipY(from), FlipY(to), seconds); }

    // What the device would report.
    void Pause();
    void Resume();
    void SetOnline(bool online);
    void Resize(Vec2 size);
    /// Moves the wall clock, either way, without stepping frames.
    void Skip(double seconds);
    void OpenLink(const std::string& url);
    void Push(const std::optional<platform::Device::PushData>& data);

private:
    Simulator _simulator;
};

} // namespace pelmora::drive
