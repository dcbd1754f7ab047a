/*
 * Starts the game inside a simulator and turns requests made by node name or window point into
 * input, clock changes and device events. A tap by name captures a ScreenState, looks up the
 * top-most tappable node in it and taps the centre of that node's rectangle. Options, random
 * numbers, clock and network state are reached through global accessors, so changing them here
 * affects whatever else in the process reads them.
 */
#include "drive/Driver.h"

#include "app/Game.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/Http.h"
#include "platform/services/Reachability.h"

#include <fmt/format.h>

namespace pelmora::drive
{
namespace
{

/// Capturing the state costs far more than a frame does.
constexpr int FramesBetweenLooks = 3;

std::runtime_error NotTappable(std::string_view name, const ScreenState& state)
{
    // These views point into the names held by the state, which must outlive them; the exception
    // keeps its own formatted text. A name shared by several nodes is listed once.
    std::vector<std::string_view> tappable;
    for (const NodeState& node : state.nodes)
    {
        if (node.tappable && std::ranges::find(tappable, node.name) == tappable.end())
            tappable.push_back(node.name);
    }
    return std::runtime_error(fmt::format("no tappable node is named {} (screen: {}; windows: {}; tappable: {}{})",
                                          name, state.screen, fmt::join(state.windows, ", "), fmt::join(tappable, ", "),
                                          state.inputLocked ? "none, input is locked" : ""));
}

} // namespace

Driver::Driver(const Settings& settings)
    : _simulator({.dataDir = settings.launch.dataDir, .screenSize = settings.size},
                 settings.now.value_or(Clock::UtcNow()))
{
    // Assigning the launch options replaces the whole object, so the driven flag has to be set
    // afterwards.
    platform::Options() = settings.launch;
    platform::Options().driven = true;
    Random::Shared() = Random(settings.seed);
    if (settings.offline)
        SetOnline(false);
    // Comes last, so that the start code already finds the options, the seed and the network state
    // in place.
    Call(settings.start ? settings.start : Callback(StartGame));
}

bool Driver::WaitUntil(const Condition& condition, double limitSeconds)
{
    int frame = 0;
    // The count starts at 0, so the condition is tested on polls 0, 3, 6 and so on. One that holds
    // for only a poll or two in between can be missed.
    return _simulator.WaitUntil([&] { return frame++ % FramesBetweenLooks == 0 && condition(State()); }, limitSeconds);
}

void Driver::WaitFor(std::string_view name, double limitSeconds)
{
    // On a timeout the state is captured again, so the message describes the screen at the moment
    // of giving up.
    if (!WaitUntil([name](const ScreenState& state) { return state.FindTappable(name) != nullptr; }, limitSeconds))
        throw NotTappable(name, State());
}

void Driver::Tap(std::string_view name)
{
    // Kept in a local because the node found below points into its list.
    const ScreenState state = State();
    const NodeState* node = state.FindTappable(name);
    if (!node)
        throw NotTappable(name, state);
    Tap(node->rect.Center());
}

void Driver::TapWhenReady(std::string_view name, double limitSeconds)
{
    WaitFor(name, limitSeconds);
    Tap(name);
}

void Driver::Pause()
{
    GetEngine().SetFocused(false);
    GetEngine().SetPaused(true);
}

void Driver::Resume()
{
    // Undoes the steps of Pause in reverse order.
    GetEngine().SetPaused(false);
    GetEngine().SetFocused(true);
}

void Driver::SetOnline(bool online)
{
    // Two places hold the network state, the reachability service and the HTTP layer, and both
    // must agree.
    platform::Use<platform::Reachability>().Force(online);
    Http::SetOffline(!online);
}

void Driver::Resize(Vec2 size)
{
    GetEngine().GetStage().SetScreenSize(size);
    _simulator.Step();
}

void Driver::Skip(double seconds)
{
    // Forward, the time really passes; it can only go back by the player setting the clock.
    if (seconds >= 0)
        Clock::Advance(TimeSpan::FromSeconds(seconds));
    else
        Clock::Skip(TimeSpan::FromSeconds(seconds));
}

void Driver::OpenLink(const std::string& url)
{
    platform::Use<platform::Device>().OnLinkActivated.Raise(url);
}

void Driver::Push(const std::optional<platform::Device::PushData>& data)
{
    platform::Use<platform::Device>().OnPushMessage.Raise(data);
}

} // namespace pelmora::drive
