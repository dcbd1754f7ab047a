#include "KillRun.h"

#include "engine/core/Text.h"
#include "engine/io/Json.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <map>

namespace pelmora::crash
{

namespace fs = std::filesystem;

namespace
{

/// After this many moves without the moment that it waits for, a kill takes whatever comes.
constexpr int PatienceMoves = 150;
constexpr float ShareOfStartsCutShort = 0.15f;
constexpr int LongestStartMicroseconds = 40'000;

struct Figures
{
    std::map<Moment, int> kills;
    int halfWritten = 0;
    int startsCutShort = 0;
    int finished = 0;
    int unlocked = 0;
    int books = 0;
    int completedBooks = 0;
    int coins = 0;
};

/// How long the game runs on after the commands that set the moment going, before the kill.
std::chrono::microseconds DelayFor(Moment moment, Random& random)
{
    static constexpr std::array LongestMicroseconds{20'000, 3'000, 40'000, 30'000};
    return std::chrono::microseconds(random.Range(0, LongestMicroseconds[static_cast<size_t>(moment)]));
}

/// The temporary files that writes leave when they are cut short, with their times.
std::map<fs::path, fs::file_time_type> HalfWrittenFiles(const fs::path& dataDir)
{
    std::map<fs::path, fs::file_time_type> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dataDir))
    {
        if (entry.path().extension() == ".tmp")
            files.emplace(entry.path(), entry.last_write_time());
    }
    return files;
}

/// Plays until the moment comes, then kills the game during it. Gives the moment of the kill.
Moment PlayAndKill(Stand& stand, GameProcess& game)
{
    Random& random = stand.GetRandom();
    const auto wanted = static_cast<Moment>(random.Range(0, 4));
    const int least = random.Range(1, 30);
    for (int move = 1;; ++move)
    {
        const Player::Move next = stand.NextMove(game);
        const bool isTime = move >= least && (next.moment == wanted || move >= least + PatienceMoves);
        if (!isTime)
        {
            stand.Play(game, next);
            continue;
        }
        Stand::CheckFaults(game);
        // The moment runs on into the frames that follow, as it would with nobody at the controls.
        game.KillDuring(next.commands + "\nwait 2", DelayFor(next.moment, random));
        return next.moment;
    }
}

/// Kills the next start too, while it reads and downloads, and checks that it left every file readable.
void CutStartShort(Stand& stand, const fs::path& dataDir, const fs::path& scratch)
{
    const std::unique_ptr<GameProcess> game = stand.Start(dataDir);
    const auto delay = std::chrono::microseconds(stand.GetRandom().Range(0, LongestStartMicroseconds));
    game->KillDuring("wait 5", delay);
    Stand::CheckFaults(*game);
    const SavedState left = SavedState::Read(dataDir, scratch);
    if (!left.damaged.empty())
        throw std::runtime_error("unreadable after a start was cut short: " + Text::Join(left.damaged, ", "));
}

void CheckRestart(Stand& stand, GameProcess& game, const SavedState& saved, const fs::path& dataDir)
{
    const Json owned = stand.ReachPlay(game);
    std::vector<std::string> problems = saved.LostIn(owned);
    for (const std::string& file : SetAsideFiles(dataDir))
        problems.push_back("set aside as unreadable: " + file);
    if (!problems.empty())
        throw std::runtime_error("after the restart: " + Text::Join(problems, "; "));
}

void Print(const Figures& figures, int kills)
{
    fmt::print("{} kills:", kills);
    for (const auto& [moment, count] : figures.kills)
        fmt::print(" {} {},", NameOf(moment), count);
    fmt::print(" {} left a half-written file; {} of the starts after them were cut short too\n", figures.halfWritten,
               figures.startsCutShort);
    fmt::print("kept at the end: {} finished pictures, {} unlocked pictures, {} unlocked and {} completed collections, "
               "{} coins\n",
               figures.finished, figures.unlocked, figures.books, figures.completedBooks, figures.coins);
}

} // namespace

void RunKills(Stand& stand, int kills)
{
    const fs::path dataDir = stand.Work() / "data";
    const fs::path scratch = stand.Work() / "saved";
    Figures figures;
    std::map<fs::path, fs::file_time_type> halfWritten;
    std::unique_ptr<GameProcess> game = stand.Start(dataDir);
    stand.ReachPlay(*game);
    for (int kill = 1; kill <= kills; ++kill)
    {
        const Moment moment = PlayAndKill(stand, *game);
        ++figures.kills[moment];
        const SavedState saved = SavedState::Read(dataDir, scratch);
        // Those of earlier kills stay until the same file is written again.
        const auto nowHalfWritten = HalfWrittenFiles(dataDir);
        figures.halfWritten += std::exchange(halfWritten, nowHalfWritten) != nowHalfWritten ? 1 : 0;
        try
        {
            // Up to the moment of the kill.
            Stand::CheckFaults(*game);
            if (!saved.damaged.empty())
                throw std::runtime_error("unreadable after the kill: " + Text::Join(saved.damaged, ", "));
            if (stand.GetRandom().Chance(ShareOfStartsCutShort))
            {
                ++figures.startsCutShort;
                CutStartShort(stand, dataDir, stand.Work() / "left");
            }
            game = stand.Start(dataDir);
            CheckRestart(stand, *game, saved, dataDir);
        }
        catch (const std::exception& error)
        {
            throw std::runtime_error(fmt::format("kill {} ({}): {}", kill, NameOf(moment), error.what()));
        }
        figures.finished = static_cast<int>(saved.finished.size());
        figures.unlocked = static_cast<int>(saved.unlockedPictures.size());
        figures.books = static_cast<int>(saved.unlockedBooks.size());
        figures.completedBooks = static_cast<int>(saved.completedBooks.size());
        figures.coins = saved.coins.value_or(0);
    }
    game->Quit();
    Stand::CheckFaults(*game);
    Print(figures, kills);
}

} // namespace pelmora::crash
