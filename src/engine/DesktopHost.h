#pragma once

#include "engine/Engine.h"

#include <atomic>
#include <optional>

union SDL_Event;
struct SDL_WindowEvent;

namespace pelmora
{

/// Runs the engine in a window: it passes on what the mouse, the fingers and the window manager do, and paces
/// the frames. A minimised window is an app in the background.
class DesktopHost
{
public:
    struct Settings
    {
        std::string title;
        std::filesystem::path dataDir;
        /// Without one, the window is 9:16 and nearly as tall as the display.
        std::optional<Vec2> size;
    };

    /// Throws `std::runtime_error`, with a message for the user, when the window or the data folder cannot be had.
    explicit DesktopHost(const Settings& settings);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    /// Returns when the window is closed, the game asks to quit, or SIGINT or SIGTERM arrives. SIGUSR1 logs how many
    /// frames have been stepped and drawn, so that an outside measure can tell whether a still screen is redrawn.
    void Run();

private:
    void FitWindowToDisplay();
    void TakeWindowSize();
    /// Returns whether it drew anything.
    bool StepFrame(double elapsedSeconds);
    void ReportFrames();
    /// Work posted for the main thread ends the wait, so that downloads and other chains of work go on at once
    /// however still the screen is.
    void WakeOnPosts();
    /// Sleeps until an event comes, work is posted for the main thread, or the time is up.
    void WaitForEvents(int milliseconds) const;
    /// Returns whether there were any from the user or the window.
    bool HandleEvents();
    /// Returns whether it came from the user or the window.
    bool Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    /// From fractions of the window, counted from its top left.
    Vec2 FractionToWorld(Vec2 fraction);
    Vec2 PointToWorld(int x, int y);

    Engine _engine;
    Renderer* _renderer = nullptr;
    Vec2 _mouse;
    int _unsettledFrames = 0;
    bool _driverWaits = false;
    /// The event that wakes the loop when work is posted; 0 where the driver cannot wait for events.
    std::uint32_t _wakeEvent = 0;
    std::atomic<bool> _wakePending = false;
    int _steppedFrames = 0;
};

/// Shows why the game cannot start in a message box of the desktop, which needs no window of the game's own.
/// Returns false, showing nothing, where there is no display.
bool ShowRefusal(const std::string& title, const std::string& reason);

/// Reads a size in pixels written as "450x975"; empty when it is malformed or absurd.
std::optional<Vec2> ParseScreenSize(std::string_view text);

} // namespace pelmora
