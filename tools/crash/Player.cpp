/*
 * Turns the driver's `state` answer into the next commands to send, tagged with the moment of play
 * that they set going. `Next` first rolls for a wait or a pause, then goes by the screen: a level
 * with no window over it, a window or the splash screen, or else the menu. Those three can fall
 * back to a tap on any control, so that play strays. The choices draw from one shared generator,
 * so an added or dropped draw shifts what follows.
 */
#include "Player.h"

#include "engine/io/Json.h"

#include <fmt/format.h>

#include <array>

namespace pelmora::crash
{

namespace
{

constexpr std::array WaysOn{"Accept", "Continue", "Buy",  "Close", "Ok",  "Claim",
                            "Skip",   "AnyTap",   "Next", "Play",  "Back"};

// The pointers lead into `state`, which must outlive the result. With `keyed`, nodes without a
// `key` are left out.
std::vector<const Json*> Tappables(const Json& state, bool keyed = false)
{
    std::vector<const Json*> nodes;
    for (const Json& node : state.at("nodes"))
    {
        if (node.value("tappable", false) && (!keyed || node.contains("key")))
            nodes.push_back(&node);
    }
    return nodes;
}

// The rect is x, y, width, height, and whole division finds its middle: [10, 20, 101, 40] gives
// `tap 60 40`.
std::string TapCommand(const Json& node)
{
    const Json& rect = node.at("rect");
    return fmt::format("tap {} {}", rect[0].get<int>() + rect[2].get<int>() / 2,
                       rect[1].get<int>() + rect[3].get<int>() / 2);
}

} // namespace

std::string_view NameOf(Moment moment)
{
    // Indexed by the enum's value, so the names must keep the order of `Moment`.
    static constexpr std::array Names{"mid-frame", "mid-save", "during a download", "right after a win"};
    return Names[static_cast<size_t>(moment)];
}

Player::Move Player::Next(const Json& state)
{
    if (_random.Chance(0.04f))
        return Now(fmt::format("wait {:.2f}", _random.Range(0.5f, 3.0f)), Moment::Frame);
    // Three commands in one move, a line each, which `Stand::Play` splits and sends in turn.
    if (_random.Chance(0.02f))
        return Now(fmt::format("pause\nskip {}\nresume", _random.Range(5, 900)), Moment::Frame);
    const bool hasWindows = !state.at("windows").empty();
    if (state.contains("level") && !hasWindows)
        return InLevel(state, state.at("level"));
    if (hasWindows || state.at("screen") == "Splash")
        return InWindow(state);
    return InMenu(state);
}

Player::Move Player::InLevel(const Json& state, const Json& level)
{
    const Json& zones = level.at("zones");
    const auto next = std::ranges::find_if(zones, [](const Json& zone) { return !zone.at("found").get<bool>(); });
    if (next == zones.end() || _random.Chance(0.08f))
        return TapAny(state);
    // The zones before `next` are all found, so the count can start there. With found, open,
    // found, open it is 2 and the tap counts as a `Save`; once the second zone is found it is 1
    // and the tap is a `Win`.
    const bool isLast =
        std::count_if(next, zones.end(), [](const Json& zone) { return !zone.at("found").get<bool>(); }) == 1;
    return Now(fmt::format("tap {} {}", next->at("x").get<int>(), next->at("y").get<int>()),
               isLast ? Moment::Win : Moment::Save);
}

Player::Move Player::InWindow(const Json& state)
{
    // A collection's window lists its pictures.
    const std::vector<const Json*> cells = Tappables(state, true);
    if (!cells.empty() && _random.Chance(0.5f))
        return Now(TapCommand(*_random.Pick(cells)), Moment::Download);
    std::vector<const Json*> ways;
    for (const Json* node : Tappables(state))
    {
        if (std::ranges::find(WaysOn, node->at("name").get<std::string>()) != WaysOn.end())
            ways.push_back(node);
    }
    if (ways.empty() || _random.Chance(0.2f))
        return TapAny(state);
    // Leaving the win screen takes its rewards.
    const bool isWin = std::ranges::find(state.at("windows"), Json("WinWindow")) != state.at("windows").end();
    return Now(TapCommand(*_random.Pick(ways)), isWin ? Moment::Win : Moment::Save);
}

Player::Move Player::InMenu(const Json& state)
{
    const std::vector<const Json*> cells = Tappables(state, true);
    if (cells.empty() || _random.Chance(0.3f))
        return TapAny(state);
    return Now(TapCommand(*_random.Pick(cells)), Moment::Download);
}

Player::Move Player::TapAny(const Json& state)
{
    const std::vector<const Json*> nodes = Tappables(state);
    // Without a control to pick from, a tap at a random point keeps the play going.
    if (nodes.empty())
        return Now(fmt::format("tap {} {}", _random.Range(0, 450), _random.Range(0, 975)), Moment::Frame);
    return Now(TapCommand(*_random.Pick(nodes)), Moment::Frame);
}

Player::Move Player::Now(const std::string& command, Moment moment)
{
    return {command, moment};
}

} // namespace pelmora::crash
