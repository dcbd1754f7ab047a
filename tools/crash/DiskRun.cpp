/*
 * Plays the game on a small memory filesystem that is filled to its last byte, and checks at each
 * stage that progress survives. The stages share one mount and one filler file, whose removal is
 * how room comes back, and they build on one another: the win stage leaves the data folder that
 * the erase stage copies. Progress is compared by `LostIn`, against a running game's answer or,
 * through `AsOwned`, against the files. The scratch folders for reading lie outside the mount, so
 * the full disk does not touch them.
 */
#include "DiskRun.h"
#include "AroundRun.h"

#include "engine/core/Text.h"
#include "engine/io/Json.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace pelmora::crash
{

namespace fs = std::filesystem;

namespace
{

constexpr char DiskSize[] = "size=48m";
constexpr int MovesBeforeFilling = 40;
// `Schedule` splits these into kills after 0 to 3 frames and four more spread over its longest
// time.
constexpr int ErasesOnAFullDisk = 8;

/// Takes every byte that is left, and gives how many.
std::uintmax_t Fill(const fs::path& file)
{
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
        throw std::runtime_error(fmt::format("cannot make {}: {}", file.string(), std::strerror(errno)));
    const std::vector<char> block(4096, 'x');
    std::uintmax_t total = 0;
    // The last block may be written only in part; those bytes count too, and the next write then
    // fails and ends the loop.
    for (ssize_t written; (written = ::write(descriptor, block.data(), block.size())) > 0;)
        total += static_cast<std::uintmax_t>(written);
    // Kept before `close`, which may change `errno`.
    const int reason = errno;
    ::close(descriptor);
    // After any other error there may still be room, and the checks would then run on a disk that
    // is not full.
    if (reason != ENOSPC)
        throw std::runtime_error(fmt::format("filling the disk stopped with: {}", std::strerror(reason)));
    return total;
}

/// What `owned` would answer for these files.
Json AsOwned(const SavedState& state)
{
    return {{"finished", state.finished},           {"unlockedPictures", state.unlockedPictures},
            {"unlockedBooks", state.unlockedBooks}, {"completedBooks", state.completedBooks},
            {"coins", state.coins.value_or(-1)},    {"hints", state.hints.value_or(-1)}};
}

void Require(const std::vector<std::string>& problems, std::string_view when)
{
    if (!problems.empty())
        throw std::runtime_error(fmt::format("{}: {}", when, Text::Join(problems, "; ")));
}

int CountWriteFailures(const fs::path& work)
{
    int failures = 0;
    // Takes every log at the top level of `work`, so the failures of all the starts so far add up.
    for (const fs::directory_entry& entry : fs::directory_iterator(work))
    {
        if (entry.path().extension() != ".log")
            continue;
        std::ifstream log(entry.path());
        for (std::string line; std::getline(log, line);)
            failures += line.find("Could not change") != std::string::npos ? 1 : 0;
    }
    return failures;
}

/// A win that fails for room must land before the next win does, even with no pause or quit between: fills the disk
/// before the last find of one picture, frees it, wins another and kills the game.
void RunWinsAfterAFullDisk(Stand& stand, const fs::path& disk)
{
    const fs::path dataDir = disk / "wins";
    std::unique_ptr<GameProcess> game = stand.Start(dataDir);
    stand.ReachPlay(*game);
    const Json first = stand.PlayToLastFind(*game);
    const std::string firstKey = first.at("level").at("key");
    // Filled only now, with the level already waiting for its last find, so that the win meets the
    // full disk and the play up to it does not.
    Fill(disk / "filler");
    game->Ask(LastFind(first));
    game->Ask("wait 3");
    fs::remove(disk / "filler");

    Json next = stand.PlayToLastFind(*game);
    // The same picture may come up again; it is then won up to three more times to reach another
    // one, since the check is about a second, different win.
    for (int tries = 0; next.at("level").at("key") == firstKey && tries < 3; ++tries)
    {
        game->Ask(LastFind(next));
        next = stand.PlayToLastFind(*game);
    }
    // Taken before the second win, so what is required below is the progress up to this point,
    // with the failed win included.
    const SavedState believed = SavedState::Believed(game->Ask("owned"));
    if (!believed.finished.contains(firstKey))
        throw std::runtime_error(fmt::format("the game did not count the win of {} on the full disk", firstKey));
    game->Ask(LastFind(next));
    game->Ask("wait 1");
    // Killed instead of quit, so that no saving at shutdown can hide a win that had not been
    // written.
    game->KillDuring("state", {});
    Stand::CheckFaults(*game);
    const SavedState kept = SavedState::Read(dataDir, stand.Work() / "wins-kept");
    Require(kept.damaged, "unreadable after a win that came after one that failed for room");
    Require(believed.LostIn(AsOwned(kept)), fmt::format("lost when a win came after that of {}, which had failed for "
                                                        "room",
                                                        firstKey));
    fmt::print("full disk: the win of {} failed for room and landed ahead of that of {}\n", firstKey,
               next.at("level").at("key").get<std::string>());
}

} // namespace

bool CanMount()
{
    const fs::path probe = fs::temp_directory_path() / fmt::format("pelmora-crash-probe-{}", getpid());
    fs::create_directories(probe);
    const bool mounted = ::mount("pelmora-crash", probe.c_str(), "tmpfs", 0, "size=64k") == 0;
    // The mount must go before its folder can be removed.
    if (mounted)
        ::umount(probe.c_str());
    fs::remove(probe);
    return mounted;
}

void RunFullDisk(Stand& stand, int moves)
{
    const fs::path disk = stand.Work() / "disk";
    const fs::path dataDir = disk / "data";
    const fs::path filler = disk / "filler";
    fs::create_directories(disk);
    if (::mount("pelmora-crash", disk.c_str(), "tmpfs", 0, DiskSize) != 0)
        throw std::runtime_error(fmt::format("cannot mount a small disk: {}", std::strerror(errno)));

    std::unique_ptr<GameProcess> game = stand.Start(dataDir);
    stand.ReachPlay(*game);
    stand.Play(*game, MovesBeforeFilling);
    const std::uintmax_t filled = Fill(filler);
    const SavedState before = SavedState::Read(dataDir, stand.Work() / "before");
    Require(before.damaged, "unreadable before the disk was full");

    // Every command must still be answered, and the ordinary shutdown must work and leave the old files whole.
    stand.Play(*game, moves);
    Stand::CheckFaults(*game);
    game->Quit();
    // Counted after the quit, so that writes that fail during the shutdown are included.
    const int failures = CountWriteFailures(stand.Work());
    if (failures == 0)
        throw std::runtime_error("no write failed on the full disk, so nothing was shown");
    const SavedState after = SavedState::Read(dataDir, stand.Work() / "after");
    Require(after.damaged, "unreadable after playing on the full disk");
    Require(before.LostIn(AsOwned(after)), "lost on the full disk");

    // The filler is still there, so this start has to manage without room.
    game = stand.Start(dataDir);
    Require(before.LostIn(stand.ReachPlay(*game)), "lost at a start on the full disk");
    stand.Play(*game, MovesBeforeFilling);

    // Room comes back while the game runs: what it has is saved when it goes to the background.
    const SavedState believed = SavedState::Believed(game->Ask("owned"));
    // The game's own answer was noted above with the disk still full, so it can include progress
    // that no file holds yet.
    fs::remove(filler);
    for (const char* command : {"pause", "wait 1", "resume", "wait 1"})
        game->Ask(command);
    game->Quit();
    const SavedState kept = SavedState::Read(dataDir, stand.Work() / "kept");
    Require(kept.damaged, "unreadable once the space was back");
    Require(believed.LostIn(AsOwned(kept)), "not saved once the space was back");

    game = stand.Start(dataDir);
    Require(believed.LostIn(stand.ReachPlay(*game)), "lost at the start once the space was back");
    Require(SetAsideFiles(dataDir), "set aside as unreadable");
    stand.Play(*game, MovesBeforeFilling);
    game->Quit();
    Stand::CheckFaults(*game);
    fmt::print("full disk: {} KiB filled, {} writes failed and were logged; kept {} finished pictures and {} coins\n",
               filled / 1024, failures, kept.finished.size(), kept.coins.value_or(0));
    game.reset();
    RunWinsAfterAFullDisk(stand, disk);
    // Erasing makes its own room.
    fmt::print("full disk: ");
    // Each round copies the template onto this same disk, which needs room. The filler is
    // therefore made just before the tap on Erase and removed once the files have been read, in
    // time for the next copy.
    RunAroundErase(
        stand, ErasesOnAFullDisk, disk / "wins", disk / "erase", [&] { Fill(filler); }, [&] { fs::remove(filler); });
    ::umount2(disk.c_str(), MNT_DETACH);
}

} // namespace pelmora::crash
