/*
 * Starts the game on a data folder and drives it by text commands, while keeping a clock for the
 * next start. `ReachPlay` brings a fresh game to where its progress can be asked for; after that
 * the play methods ask for the `state`, let the player choose and send the commands. Game seeds,
 * moves and pauses come from one generator, so their order decides the whole run.
 */
#include "Stand.h"

#include "engine/core/Text.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"

#include <fmt/format.h>

namespace pelmora::crash
{

namespace
{

// Counted in seconds of `wait` sent to the game, not in real time: at 0.5 s a step, 120 steps.
constexpr double StartLimitSeconds = 60;
constexpr double StartStepSeconds = 0.5;
constexpr int MovesToALastFind = 600;

// A window or locked input would keep the tap from reaching the level, so such a state does not
// count yet.
bool WaitsForLastFind(const Json& state)
{
    if (!state.contains("level") || !state.at("windows").empty() || state.at("inputLocked").get<bool>())
        return false;
    const Json& zones = state.at("level").at("zones");
    return std::ranges::count_if(zones, [](const Json& zone) { return !zone.at("found").get<bool>(); }) == 1;
}

} // namespace

// The player keeps a reference to `_random`, which therefore has to be declared before it in the
// class.
Stand::Stand(std::filesystem::path work, std::string server, std::uint64_t seed)
    : _work(std::move(work)), _server(std::move(server)), _program(Paths::Program() / "pelmora-drive"), _random(seed),
      _player(_random), _now(2026, 12, 12, 9, 0, 0, DateTimeKind::Local)
{
    std::filesystem::create_directories(_work);
}

std::unique_ptr<GameProcess> Stand::Start(const std::filesystem::path& dataDir)
{
    // Each start comes a minute after the last one ended.
    _now = _now.AddSeconds(60);
    // Raised before use, so the first log is `start-1.log`.
    ++_starts;
    return std::make_unique<GameProcess>(GameProcess::Options{.program = _program,
                                                              .dataDir = dataDir,
                                                              .log = _work / fmt::format("start-{}.log", _starts),
                                                              .server = _server,
                                                              .now = _now,
                                                              .seed = _random.Next()});
}

Json Stand::ReachPlay(GameProcess& game)
{
    for (double waited = 0; waited < StartLimitSeconds; waited += StartStepSeconds)
    {
        Wait(game, StartStepSeconds);
        CheckFaults(game);
        const Json state = game.Ask("state");
        const std::string screen = state.at("screen");
        // Compares the whole list, so the tap waits until the consent window is the sole one open
        // and input is free.
        if (screen == "Splash" && !state.at("inputLocked").get<bool>() &&
            state.at("windows") == Json::array({"GDPRWindow"}))
            game.Ask("tap Accept");
        if (screen == "Splash")
            continue;
        // Outside the splash screen the progress may still be loading. The answer then has `ok`
        // false, and the loop steps on instead of failing.
        Json owned = game.Try("owned");
        if (owned.at("ok") == true)
            return owned;
    }
    throw std::runtime_error(
        fmt::format("the game showed neither the menu nor a level within {} s", StartLimitSeconds));
}

Player::Move Stand::NextMove(GameProcess& game)
{
    return _player.Next(game.Ask("state"));
}

void Stand::Play(GameProcess& game, const Player::Move& move)
{
    // A move may hold several commands. Of "pause", "skip 300", "resume", the second also moves
    // `_now` on by the 300 that follow its first five characters.
    for (const std::string& line : Text::Split(move.commands, '\n'))
    {
        game.Ask(line);
        // The wall clock of the next start must not go back behind this one.
        if (line.starts_with("skip "))
            _now = _now.AddSeconds(std::stod(line.substr(5)));
    }
    // One time in five there is no pause, so the next move comes at once.
    Wait(game, _random.Chance(0.2f) ? 0 : _random.Range(0.1f, 0.8f));
}

void Stand::Play(GameProcess& game, int moves)
{
    for (int move = 0; move < moves; ++move)
        Play(game, NextMove(game));
}

Json Stand::PlayToLastFind(GameProcess& game)
{
    for (int move = 0; move < MovesToALastFind; ++move)
    {
        const Json state = game.Ask("state");
        // Tested before moving, so the level is handed over with its last difference still open.
        // The same answer then serves the player.
        if (WaitsForLastFind(state))
            return state;
        Play(game, _player.Next(state));
    }
    throw std::runtime_error(fmt::format("no level came to its last find in {} moves", MovesToALastFind));
}

std::string LastFind(const Json& state)
{
    // Takes the first open zone, so the state should come from `PlayToLastFind`, which sees to it
    // that there is just one.
    for (const Json& zone : state.at("level").at("zones"))
    {
        if (!zone.at("found").get<bool>())
            return fmt::format("tap {} {}", zone.at("x").get<int>(), zone.at("y").get<int>());
    }
    throw std::runtime_error("the level has no difference left to find");
}

void Stand::CheckFaults(const GameProcess& game)
{
    const std::vector<std::string> faults = game.Faults();
    if (!faults.empty())
        throw std::runtime_error(Text::Join(faults, "\n"));
}

void Stand::Wait(GameProcess& game, double seconds)
{
    game.Ask(fmt::format("wait {:.2f}", seconds));
    // Keeps `_now` in step with the game, so that the next start lies after the time played.
    _now = _now.AddSeconds(seconds);
}

} // namespace pelmora::crash
