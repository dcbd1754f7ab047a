/*
 * Plays one random game for each seed, one after another, and counts those that fail. Survives
 * gives every game its own sample server and player, and turns an exception from play into a
 * printed history with the seed to repeat it. The exit code is 0 if no game failed.
 */
#include "engine/core/Log.h"
#include "hosting/SampleServer.h"
#include "stress/RandomPlayer.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

namespace
{

using namespace pelmora;

/// Odd seeds play with energy and lives, and every third starts with the played tutorial.
std::string ConfigFor(std::uint64_t seed)
{
    // Doubled braces stand for literal ones. Seed 3 gives 1, 1 and 0; seed 4 gives 0, 0 and 1.
    return fmt::format(R"({{"energy_enabled": {0}, "lifes_enabled": {0}, "tutorial_type": {1}}})", seed % 2,
                       seed % 3 == 0 ? 0 : 1);
}

bool Survives(std::uint64_t seed, int actions, const std::filesystem::path& dataDir)
{
    // A fixed time, shared by server and game, keeps a seed's game independent of the day it is
    // run on.
    const DateTime today(2026, 12, 12, 12, 0, 0, DateTimeKind::Utc);
    const sample::SampleServer server({.today = today, .pictures = 40, .config = ConfigFor(seed)});
    // Declared after the server, so it is destroyed first and its game never outlives the server.
    // It stands outside the try block because the handler reads its history.
    stress::RandomPlayer player(
        {.launch = {.server = server.Url(), .dataDir = dataDir, .language = "en"}, .now = today, .seed = seed}, seed);
    try
    {
        player.Play(actions);
        return true;
    }
    catch (const std::exception& error)
    {
        fmt::print("{}\nseed {}: {}\n", player.History(), seed, error.what());
        return false;
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::uint64_t firstSeed = 1;
    int seeds = 1;
    int actions = 1000;
    CLI::App options(
        "Plays Pelmora at random, and reports faults, stuck input, dead ends and pictures that bring no win.");
    options.add_option("--seed", firstSeed, "The first seed");
    options.add_option("--seeds", seeds, "How many games to play, each with the next seed");
    options.add_option("--actions", actions, "The length of each game");
    CLI11_PARSE(options, argc, argv);

    // The player compares only the number of faults, so their text has to be printed here.
    Log::SetSink([](Log::Severity severity, std::string_view message) {
        if (severity == Log::Severity::Fault)
            fmt::print("fault: {}\n", message);
    });
    // The process id keeps runs at the same time out of each other's folder.
    const auto dataDir = std::filesystem::temp_directory_path() / fmt::format("pelmora-stress-{}", getpid());
    int failed = 0;
    for (int game = 0; game < seeds; ++game)
    {
        failed += Survives(firstSeed + game, actions, dataDir) ? 0 : 1;
        // The next seed must start without saved progress. Restarts within a game still find the
        // folder, as it is removed only after the game.
        std::filesystem::remove_all(dataDir);
    }
    fmt::print("{} of {} games went wrong\n", failed, seeds);
    return failed == 0 ? 0 : 1;
}
