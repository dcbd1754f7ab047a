/*
 * Hosts the engine in an SDL window and drives it from one loop. Each pass drains SDL's event
 * queue into the engine's input, stage and pause state, steps one frame, then waits: until the
 * next frame is due while things move, or longer once the screen rests or the app is paused.
 * Signal handlers only set flags that the loop reads. Work posted for the main thread ends a long
 * wait, through an SDL event where the video driver can sleep on events and through `MainThread`
 * otherwise.
 */
#include "engine/DesktopHost.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Text.h"
#include "engine/core/Threads.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <thread>

namespace pelmora
{
namespace
{

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr float WindowAspect = 9.0f / 16;
constexpr float ShareOfDisplay = 0.88f;
constexpr int MinWindowWidth = 240;
constexpr int MinWindowHeight = 400;
constexpr int MinScreenSide = 100;
constexpr int MaxScreenSide = 4096;
/// A hand that slips by up to this share of the window's height still clicks.
constexpr float DragThresholdShare = 0.012f;
constexpr int MinDragThreshold = 10;

/// After a hitch, animations go on from where they were instead of leaping ahead.
constexpr double MaxFrameSeconds = 0.1;
constexpr int DefaultFrameRate = 60;
/// A screen that has been still this long gets fewer frames, until it changes or the user does anything.
constexpr std::chrono::seconds IdleAfter(1);
constexpr int IdleFrameMilliseconds = 66;
/// OpenGL may take up a new window size only after a frame has been presented in the old one.
constexpr int FramesToSettle = 2;
/// How soon a signal is noticed while the app is in the background.
constexpr int PausedPollMilliseconds = 200;
constexpr Input::Source MouseSource = -1;

// Written inside signal handlers, where a plain flag of this type is about all that may be
// touched.
volatile std::sig_atomic_t quitSignalled = 0;
volatile std::sig_atomic_t countAsked = 0;

/// Whether the video driver can sleep until an event comes. SDL wakes every millisecond to poll the others, which
/// bring no input anyway.
bool DriverWaits()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return driver == "x11" || driver == "wayland";
}

void CatchSignals()
{
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, [](int) { quitSignalled = 1; });
    std::signal(SIGUSR1, [](int) { countAsked = 1; });
}

} // namespace

DesktopHost::DesktopHost(const Settings& settings) : _engine({.dataDir = settings.dataDir})
{
    CatchSignals();
    // Without this, SDL would also turn each touch into mouse events, and one tap would press
    // twice: as a finger and as `MouseSource`.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    WindowSettings window{.title = settings.title};
    if (settings.size)
    {
        window.width = static_cast<int>(settings.size->x);
        window.height = static_cast<int>(settings.size->y);
    }
    auto renderer = std::make_unique<Renderer>(window);
    renderer->Open();
    _renderer = renderer.get();
    _engine.SetRenderer(std::move(renderer));
    _driverWaits = DriverWaits();
    WakeOnPosts();
    Audio::Start();

    if (!settings.size)
        FitWindowToDisplay();
    SDL_SetWindowMinimumSize(_renderer->Window(), MinWindowWidth, MinWindowHeight);
    TakeWindowSize();
    // Truncated to whole pixels: an output 975 high gives 11, and one 800 high gives 9, which the
    // minimum raises to 10.
    _engine.GetInput().SetDragThreshold(
        std::max(MinDragThreshold, static_cast<int>(_renderer->OutputSize().y * DragThresholdShare)));
}

DesktopHost::~DesktopHost()
{
    // The callback holds `this`, and `_engine` is destroyed after the other members. Taken away
    // here, it cannot be reached by work posted during the engine's shutdown.
    MainThread::OnPosted({});
}

void DesktopHost::WakeOnPosts()
{
    if (!_driverWaits)
        return;
    _wakeEvent = SDL_RegisterEvents(1);
    if (_wakeEvent == static_cast<std::uint32_t>(-1))
    {
        _wakeEvent = 0;
        return;
    }
    // One wake-up in the queue is enough, however much is posted before the loop takes it.
    MainThread::OnPosted([this] {
        if (_wakePending.exchange(true))
            return;
        SDL_Event event{};
        event.type = _wakeEvent;
        SDL_PushEvent(&event);
    });
}

void DesktopHost::FitWindowToDisplay()
{
    SDL_Window* window = _renderer->Window();
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &display) != 0)
        return;
    // With 1000 usable pixels in height the window becomes 880 high and 495 wide. The display's
    // own offset goes into the position, since its usable area need not start at zero.
    const int height = static_cast<int>(static_cast<float>(display.h) * ShareOfDisplay);
    const int width = static_cast<int>(static_cast<float>(height) * WindowAspect);
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, display.x + (display.w - width) / 2, display.y + (display.h - height) / 2);
}

void DesktopHost::TakeWindowSize()
{
    _engine.GetStage().SetScreenSize(_renderer->OutputSize());
    // `StepFrame` marks this many frames as changed, so even a still screen is drawn again, also
    // after an expose that left the size as it was.
    _unsettledFrames = FramesToSettle;
}

void DesktopHost::Run()
{
    const Stage& stage = _engine.GetStage();
    auto previous = SteadyClock::now();
    auto lastActive = previous;
    auto due = previous;
    bool resting = false;
    while (!quitSignalled && !stage.IsQuitRequested())
    {
        const bool hadEvents = HandleEvents();
        const auto now = SteadyClock::now();
        const bool drew = StepFrame(Duration(now - std::exchange(previous, now)).count());
        if (countAsked)
            ReportFrames();
        if (hadEvents || drew)
        {
            lastActive = now;
            resting = false;
        }

        const int rate = stage.TargetFrameRate() > 0 ? stage.TargetFrameRate() : DefaultFrameRate;
        // Adding to the last deadline rather than to the present keeps small delays from piling
        // up. A frame that overran moves the deadline up to now: the next one starts at once, but
        // lost frames are not made up in a burst.
        due = std::max(due + std::chrono::nanoseconds(std::nano::den / rate), SteadyClock::now());
        if (_engine.IsPaused())
            WaitForEvents(PausedPollMilliseconds);
        else if (now - lastActive > IdleAfter)
        {
            // What the busy frames before freed goes back to the system once the screen has come to rest.
            if (!std::exchange(resting, true))
                Workers::Run([] { Memory::ReturnFreed(); });
            WaitForEvents(IdleFrameMilliseconds);
        }
        else
            std::this_thread::sleep_until(due);
    }
}

// A null event pointer leaves the event in SDL's queue, where the next `HandleEvents` finds it.
void DesktopHost::WaitForEvents(int milliseconds) const
{
    // Without events to wait for, no input can come either.
    if (_driverWaits)
        SDL_WaitEventTimeout(nullptr, milliseconds);
    else
        MainThread::WaitForPosted(std::chrono::milliseconds(milliseconds));
}

bool DesktopHost::StepFrame(double elapsedSeconds)
{
    if (_unsettledFrames > 0)
    {
        --_unsettledFrames;
        Stage::MarkChanged();
    }
    // The engine raises this count only when a frame had something new, so a difference tells that
    // this step drew.
    const int drawn = _engine.ChangedFrames();
    _engine.Step(std::min(elapsedSeconds, MaxFrameSeconds));
    ++_steppedFrames;
    return _engine.ChangedFrames() != drawn;
}

void DesktopHost::ReportFrames()
{
    countAsked = 0;
    Log::Info("[Frames] {} stepped, {} drawn", _steppedFrames, _engine.ChangedFrames());
}

bool DesktopHost::HandleEvents()
{
    bool any = false;
    // `Handle` must stay on the left of `||`: on the right it would be skipped, and its event
    // lost, as soon as `any` is true.
    for (SDL_Event event; SDL_PollEvent(&event);)
        any = Handle(event) || any;
    return any;
}

bool DesktopHost::Handle(const SDL_Event& event)
{
    // A wake-up is no activity: the loop stays idle, and steps once for the work.
    if (_wakeEvent != 0 && event.type == _wakeEvent)
    {
        // Cleared before the frame is stepped and runs the posted work. Work posted after this
        // line pushes a new event instead of being left until the wait runs out.
        _wakePending = false;
        return false;
    }
    switch (event.type)
    {
    case SDL_QUIT:
        _engine.GetStage().RequestQuit();
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
        HandleMouse(event);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        HandleFinger(event);
        break;
    case SDL_KEYUP:
        // Acts on the release, since a held key repeats its down event.
        if (event.key.keysym.sym == SDLK_ESCAPE)
            _engine.GetInput().ReleaseBackKey();
        break;
    }
    return true;
}

void DesktopHost::HandleWindow(const SDL_WindowEvent& event)
{
    // `SetPaused` ignores a state it already has, so the overlapping events of one minimise or
    // restore do no harm.
    switch (event.event)
    {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
        return TakeWindowSize();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return _engine.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return _engine.SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return _engine.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release of a held button may now go to another window.
        _engine.GetInput().CancelPointers();
        return _engine.SetFocused(false);
    }
}

void DesktopHost::HandleMouse(const SDL_Event& event)
{
    Input& input = _engine.GetInput();
    // The wheel scrolls at the place of the last motion or button event.
    if (event.type == SDL_MOUSEWHEEL)
        return input.Wheel(_mouse, {event.wheel.preciseX, event.wheel.preciseY});

    const bool isMotion = event.type == SDL_MOUSEMOTION;
    _mouse = isMotion ? PointToWorld(event.motion.x, event.motion.y) : PointToWorld(event.button.x, event.button.y);
    input.Move(MouseSource, _mouse);
    if (isMotion || event.button.button != SDL_BUTTON_LEFT)
        return;
    if (event.type == SDL_MOUSEBUTTONDOWN)
        input.Press(MouseSource, _mouse);
    else
        input.Release(MouseSource);
}

void DesktopHost::HandleFinger(const SDL_Event& event)
{
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad reports fingers too, but moves the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;

    Input& input = _engine.GetInput();
    const Vec2 position = FractionToWorld({finger.x, finger.y});
    if (event.type == SDL_FINGERDOWN)
        return input.Press(finger.fingerId, position);
    // `Release` takes no position, so a lifted finger is first moved to where it left the screen.
    input.Move(finger.fingerId, position);
    if (event.type == SDL_FINGERUP)
        input.Release(finger.fingerId);
}

Vec2 DesktopHost::FractionToWorld(Vec2 fraction)
{
    // SDL counts y downwards and the stage upwards: on a 450x975 stage, the fraction (0.5, 0.2)
    // becomes (225, 780).
    return Vec2{fraction.x, 1 - fraction.y} * _engine.GetStage().ScreenSize();
}

Vec2 DesktopHost::PointToWorld(int x, int y)
{
    int width = 1;
    int height = 1;
    // Mouse positions are in window units, which can differ from output pixels on a dense display;
    // dividing by the window's size makes that difference vanish.
    SDL_GetWindowSize(_renderer->Window(), &width, &height);
    return FractionToWorld(
        {static_cast<float>(x) / static_cast<float>(width), static_cast<float>(y) / static_cast<float>(height)});
}

bool ShowRefusal(const std::string& title, const std::string& reason)
{
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool drawsHeadless =
        driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    if (!hasDisplay || drawsHeadless)
        return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), reason.c_str(), nullptr) == 0;
}

std::optional<Vec2> ParseScreenSize(std::string_view text)
{
    const std::vector<std::string> sides = Text::Split(text, 'x');
    if (sides.size() != 2)
        return std::nullopt;

    Vec2 size;
    for (int axis = 0; axis < 2; ++axis)
    {
        // A side that is no number becomes 0, falls below the minimum and is refused by the same
        // check as one that is too small. Both limits themselves are allowed.
        const int side = Text::ParseInt(sides[axis]).value_or(0);
        if (side < MinScreenSide || side > MaxScreenSide)
            return std::nullopt;
        size[axis] = static_cast<float>(side);
    }
    return size;
}

} // namespace pelmora
