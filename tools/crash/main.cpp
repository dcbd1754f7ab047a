/*
 * Runs the crash checks from the command line: first the kills, in this process, then on request
 * the full disk, in a second copy of the program inside its own namespace. Both set up a sample
 * server and a stand from the same seed and turn an exception into a printed line and a failed
 * result. The outer process owns the work folder and removes it when all passed, unless told to
 * keep it.
 */
#include "AroundRun.h"
#include "DiskRun.h"
#include "KillRun.h"
#include "engine/io/Paths.h"
#include "hosting/SampleServer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace
{

using namespace pelmora;
namespace fs = std::filesystem;

struct Options
{
    // Besides the play, its parity decides the server's configuration; see `ConfigFor`.
    std::uint64_t seed = 1;
    int kills = 20;
    int killsAroundWin = 24;
    int killsAroundErase = 16;
    bool fullDisk = false;
    int fullDiskMoves = 80;
    bool keep = false;
    /// Set in the copy of the program that runs in a namespace of its own, for the full disk.
    fs::path insideWork;
};

/// How the copy in the namespace says that a check failed, as opposed to `unshare` failing to make the namespace.
constexpr int CheckFailed = 3;

/// Odd seeds play with energy and lives. The player starts rich enough to buy collections, so that their unlocks
/// and rewards are at stake too.
std::string ConfigFor(std::uint64_t seed)
{
    // Doubled braces are literal ones for fmt, and {0} is used twice. Seed 7 gives 7 % 2 = 1 for
    // both switches, seed 8 gives 0.
    return fmt::format(R"({{"energy_enabled": {0}, "lifes_enabled": {0}, "coins_count": 3000}})", seed % 2);
}

sample::SiteOptions SiteFor(std::uint64_t seed)
{
    // The same day as the clock on which `Stand` begins, so the site's content and the game's date
    // fit together.
    return {.today = DateTime(2026, 12, 12, 12, 0, 0, DateTimeKind::Utc), .pictures = 40, .config = ConfigFor(seed)};
}

/// Runs this program again in a user and mount namespace of its own, where it may mount a small disk.
int RunFullDiskInNamespace(const Options& options, const fs::path& work)
{
    // Just what the copy needs: with `--inside` it goes straight to the full-disk run, so the kill
    // counts and `--keep` stay with this process.
    const std::vector<std::string> words{"unshare",
                                         "--user",
                                         "--map-root-user",
                                         "--mount",
                                         (Paths::Program() / "pelmora-crash").string(),
                                         "--seed",
                                         std::to_string(options.seed),
                                         "--full-disk-moves",
                                         std::to_string(options.fullDiskMoves),
                                         "--inside",
                                         work.string()};
    // Points into the strings of `words`, which must stay alive and unchanged until the exec. The
    // list has to end in a null pointer.
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    // When stdout is a pipe or a file, lines still in the buffer would otherwise come out after
    // those of the child.
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0)
    {
        // Returns only if it failed, for instance when `unshare` is not installed.
        execvp(argv[0], argv.data());
        std::perror("pelmora-crash: unshare");
        // Leaves without the exit handlers and buffers that the child has inherited from its
        // parent.
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return EXIT_FAILURE;
    // A child ended by a signal has no exit code and counts as a failure.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
    // After `CheckFailed` the copy has already printed what went wrong, so this hint is for the
    // other codes.
    if (code != EXIT_SUCCESS && code != CheckFailed)
        fmt::print("full disk: could not run in a user and mount namespace of its own; it needs unshare from "
                   "util-linux and user namespaces\n");
    return code;
}

int RunInside(const Options& options)
{
    // A server of its own, since the one in `RunKills` ended with that function. It is declared
    // before the stand, so it outlives it.
    const sample::SampleServer server(SiteFor(options.seed));
    crash::Stand stand(options.insideWork, server.Url(), options.seed);
    try
    {
        crash::RunFullDisk(stand, options.fullDiskMoves);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        fmt::print("full disk, seed {}: {}\n", options.seed, error.what());
        return CheckFailed;
    }
}

bool RunKills(const Options& options, const fs::path& work)
{
    const sample::SampleServer server(SiteFor(options.seed));
    // The three runs share this stand, and with it the random sequence and the clock. Setting one
    // count to 0 therefore changes what the later runs play, even with the same seed. The first
    // failure skips the rest.
    crash::Stand stand(work, server.Url(), options.seed);
    try
    {
        if (options.kills > 0)
            crash::RunKills(stand, options.kills);
        if (options.killsAroundWin > 0)
            crash::RunAroundWin(stand, options.killsAroundWin);
        if (options.killsAroundErase > 0)
            crash::RunAroundErase(stand, options.killsAroundErase);
        return true;
    }
    catch (const std::exception& error)
    {
        fmt::print("seed {}: {}\n", options.seed, error.what());
        return false;
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App app("Kills Pelmora at random moments of play and fills its disk, and checks that it starts again with "
                 "everything that had been saved.",
                 "pelmora-crash");
    app.add_option("--seed", options.seed, "Picks the play and the moments of the kills");
    app.add_option("--kills", options.kills, "How many times to kill the game")->check(CLI::NonNegativeNumber);
    app.add_option("--kills-around-win", options.killsAroundWin,
                   "How many times to kill the game in the frames and milliseconds after a win")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--kills-around-erase", options.killsAroundErase, "The same after Erase")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--full-disk", options.fullDisk, "Then play on a small disk until it is full");
    app.add_option("--full-disk-moves", options.fullDiskMoves, "How long to play on the full disk")
        ->check(CLI::PositiveNumber);
    app.add_flag("--keep", options.keep, "Keep the data folders and logs even when all went well");
    // The empty group hides the option from the help, as it is meant for the copy that this
    // program starts.
    app.add_option("--inside", options.insideWork)->group("");
    // Returns from `main` on a bad command line and also after `--help`.
    CLI11_PARSE(app, argc, argv);

    // A game that dies must not take this program with it.
    std::signal(SIGPIPE, SIG_IGN);
    // Must come before the work folder is made: the copy uses the folder it was given and leaves
    // the clean-up to its parent.
    if (!options.insideWork.empty())
        return RunInside(options);

    // The process id keeps runs at the same time apart.
    const fs::path work = fs::temp_directory_path() / fmt::format("pelmora-crash-{}", getpid());
    fs::create_directories(work);
    // With all counts at 0 no server is started for the kills, and the run counts as passed so
    // far.
    const bool killsNone = options.kills == 0 && options.killsAroundWin == 0 && options.killsAroundErase == 0;
    bool passed = killsNone || RunKills(options, work / "kills");
    if (passed && options.fullDisk)
    {
        fs::create_directories(work / "disk");
        passed = RunFullDiskInNamespace(options, work / "disk") == EXIT_SUCCESS;
    }
    // After a failure the folder stays, as the evidence is in it.
    if (passed && !options.keep)
        fs::remove_all(work);
    else
        fmt::print("the data folders and logs are in {}\n", work.string());
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
