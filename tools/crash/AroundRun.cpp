/*
 * Kills the game at many moments close to one action, a win or an erase, and compares the saved
 * files with what they held before it. Each round copies a template data folder, brings a new game
 * to the brink of the action, lets `KillAfter` strike at a moment from `Schedule`, and reads the
 * files afterwards. `WinPart` and `ErasePart` reduce the saved state to the values that must
 * change together, so a mixture of old and new equals neither side. The template has to be
 * finished before the first copy is made.
 */
#include "AroundRun.h"

#include "engine/core/Text.h"
#include "engine/io/Json.h"

#include <fmt/format.h>

#include <chrono>
#include <functional>

namespace pelmora::crash
{

namespace fs = std::filesystem;

namespace
{

constexpr int WaitForLevelTries = 60;
constexpr std::chrono::microseconds LongestAfterWin(60'000);
constexpr std::chrono::microseconds LongestAfterErase(60'000);

/// When a kill comes: after so many frames have been stepped, or after so much real time.
struct KillAt
{
    // A negative count means that `delay` decides; 0 is a real moment, right after the last
    // command is answered.
    int frames = -1;
    std::chrono::microseconds delay{};

    std::string Name() const
    {
        return frames >= 0 ? fmt::format("{} frames", frames) : fmt::format("{:.1f} ms", delay.count() / 1000.0);
    }
};

/// Half of them at each frame from the first on, half at a moment of each even step of real time up to `longest`.
std::vector<KillAt> Schedule(int kills, std::chrono::microseconds longest, Random& random)
{
    // With 8 kills over 60,000 µs, four come after 0, 1, 2 and 3 frames, and four are spread over
    // slots of 15,000 µs, the third from 30,000 on. An odd kill goes to the timed half; with no
    // kills neither loop runs, so nothing is divided by zero.
    std::vector<KillAt> moments;
    const int byFrame = kills / 2;
    for (int frame = 0; frame < byFrame; ++frame)
        moments.push_back({.frames = frame});
    const int byTime = kills - byFrame;
    for (int step = 0; step < byTime; ++step)
    {
        const auto into = std::chrono::microseconds(random.Range(0, static_cast<int>(longest.count() / byTime)));
        moments.push_back({.delay = longest * step / byTime + into});
    }
    return moments;
}

/// Sends the commands and kills the game at the moment: false when it quit by itself before.
bool KillAfter(GameProcess& game, std::string_view commands, const KillAt& at)
{
    // The wait sent after the commands keeps the game stepping while the delay runs here. No
    // answer is awaited, so the time counts from the sending.
    if (at.frames < 0)
        return game.KillDuringUnlessItQuits(fmt::format("{}\nwait 2", commands), at.delay);
    // `Ask` reads one answer for one line, so several commands must go one at a time; sent
    // together, their later answers would be taken for those of the next commands.
    for (const std::string& line : Text::Split(std::string(commands), '\n'))
        game.Ask(line);
    // Frames are counted as sixtieths of a second: 3 frames become `wait 0.0500`. `Try` lets a
    // refusal come back as an answer, which is taken here as the game quitting.
    if (at.frames > 0 && game.Try(fmt::format("wait {:.4f}", at.frames / 60.0)).value("ok", false) != true)
        return false;
    // The kill follows the sending without a delay, so the game gets hardly any time beyond the
    // frames already stepped.
    return game.KillDuringUnlessItQuits("state", {});
}

/// A copy of the template on which the game is started and brought to play.
std::unique_ptr<GameProcess> StartOnCopy(Stand& stand, const fs::path& from, const fs::path& dataDir)
{
    // The folder of the round before must go first, for the copy would fail on files that already
    // exist.
    fs::remove_all(dataDir);
    fs::copy(from, dataDir, fs::copy_options::recursive);
    std::unique_ptr<GameProcess> game = stand.Start(dataDir);
    stand.ReachPlay(*game);
    return game;
}

/// Opens the picture by a link and finds all of its differences but one. Gives the `state` answer then.
Json OpenToLastFind(GameProcess& game, const std::string& key)
{
    game.Ask(fmt::format("link differences://notification?level_id={}", key));
    for (int tries = 0; tries < WaitForLevelTries; ++tries)
    {
        game.Ask("wait 0.5");
        Json state = game.Ask("state");
        // Until the wanted picture is open, the state may have no level, show another one or have
        // its input locked, so its zones must not be tapped yet.
        if (!state.contains("level") || state.at("level").at("key") != key || state.at("inputLocked").get<bool>())
            continue;
        const Json& zones = state.at("level").at("zones");
        const auto left = std::ranges::count_if(zones, [](const Json& zone) { return !zone.at("found").get<bool>(); });
        if (left == 1)
            return state;
        // With 5 zones left, `toFind` starts at 4: four unfound zones are tapped while it counts
        // down to 0, and the fifth is skipped. Found zones do not use up the count, since `||`
        // stops before the decrement. The next try reads the state again, so a find that did not
        // register is tapped again.
        auto toFind = left - 1;
        for (const Json& zone : zones)
        {
            if (zone.at("found").get<bool>() || toFind-- <= 0)
                continue;
            game.Ask(fmt::format("tap {} {}", zone.at("x").get<int>(), zone.at("y").get<int>()));
            game.Ask("wait 0.3");
        }
    }
    throw std::runtime_error(fmt::format("picture {} did not open to its last find", key));
}

/// What a win changes.
struct WinPart
{
    bool finished = false;
    std::optional<int> coins;
    int wins = 0;
    std::set<std::string> unlockedPictures;
    std::set<std::string> completedBooks;

    bool operator==(const WinPart&) const = default;

    static WinPart Of(const SavedState& saved, const std::string& key)
    {
        const auto won = saved.wins.find(key);
        return {.finished = saved.finished.contains(key),
                .coins = saved.coins,
                .wins = won == saved.wins.end() ? 0 : won->second,
                .unlockedPictures = saved.unlockedPictures,
                .completedBooks = saved.completedBooks};
    }

    std::string Describe() const
    {
        return fmt::format("finished {}, {} coins, won {} times, {} unlocked pictures, {} completed collections",
                           finished, coins.value_or(-1), wins, unlockedPictures.size(), completedBooks.size());
    }
};

/// Plays on a data folder of its own until a level waits for its last find, and leaves it there or wins it.
std::string PrepareLastFind(Stand& stand, const fs::path& dataDir, bool win)
{
    std::unique_ptr<GameProcess> game = stand.Start(dataDir);
    stand.ReachPlay(*game);
    // The state from before the last find supplies both the tap and the key returned, so the key
    // does not depend on where the win takes the game.
    const Json state = stand.PlayToLastFind(*game);
    if (win)
    {
        game->Ask(LastFind(state));
        game->Ask("wait 3");
    }
    game->Quit();
    Stand::CheckFaults(*game);
    return state.at("level").at("key");
}

/// What the erase may leave: everything, or nothing at all.
struct ErasePart
{
    std::set<std::string> finished;
    std::set<std::string> unlockedPictures;
    std::set<std::string> unlockedBooks;
    std::set<std::string> completedBooks;
    // An absent balance differs from a balance of 0, so an erase that left 0 coins in the files
    // would not equal `ErasePart()`.
    std::optional<int> coins;
    std::optional<int> hints;

    bool operator==(const ErasePart&) const = default;

    static ErasePart Of(const SavedState& saved)
    {
        return {saved.finished, saved.unlockedPictures, saved.unlockedBooks, saved.completedBooks, saved.coins,
                saved.hints};
    }
};

/// Taps its way to the erase-data window from wherever the start left the game.
void OpenEraseWindow(GameProcess& game)
{
    for (const char* name : {"Tab.Settings", "About", "EraseData"})
    {
        // After each refused tap, every button that might close what is in the way gets a try.
        // `Try` is used because refusals are expected here and are simply dropped.
        for (int tries = 0; game.Try(fmt::format("tap {}", name)).value("ok", false) != true; ++tries)
        {
            if (tries == WaitForLevelTries)
                throw std::runtime_error(fmt::format("could not tap {} on the way to the erase", name));
            for (const char* way : {"Close", "Continue", "Back", "Ok"})
                game.Try(fmt::format("tap {}", way));
            game.Ask("wait 0.5");
        }
        game.Ask("wait 1");
    }
}

} // namespace

void RunAroundWin(Stand& stand, int kills)
{
    const fs::path base = stand.Work() / "win-base";
    const fs::path dataDir = stand.Work() / "win";
    const std::string key = PrepareLastFind(stand, base, false);

    // Once without a kill, to learn what the win keeps.
    std::unique_ptr<GameProcess> game = StartOnCopy(stand, base, dataDir);
    // Read once the start has reached play, so that whatever the start itself has saved by then
    // belongs to the state before the win.
    const WinPart before = WinPart::Of(SavedState::Read(dataDir, stand.Work() / "win-saved"), key);
    game->Ask(LastFind(OpenToLastFind(*game, key)));
    game->Ask("wait 3");
    game->Quit();
    Stand::CheckFaults(*game);
    const WinPart won = WinPart::Of(SavedState::Read(dataDir, stand.Work() / "win-saved"), key);
    // If the files were the same before and after, the comparisons below could not tell a kept win
    // from a lost one.
    if (!won.finished || won == before)
        throw std::runtime_error(fmt::format("the win of {} kept nothing: {}", key, won.Describe()));

    int kept = 0;
    for (const KillAt& at : Schedule(kills, LongestAfterWin, stand.GetRandom()))
    {
        game = StartOnCopy(stand, base, dataDir);
        const std::string lastFind = LastFind(OpenToLastFind(*game, key));
        Stand::CheckFaults(*game);
        KillAfter(*game, lastFind, at);
        Stand::CheckFaults(*game);
        const WinPart left = WinPart::Of(SavedState::Read(dataDir, stand.Work() / "win-saved"), key);
        // A win whose coins were kept but whose finish was not, for example, equals neither state.
        if (left != before && left != won)
            throw std::runtime_error(fmt::format("a kill {} after the last find of {} split the win: {}; before it "
                                                 "{}; after it {}",
                                                 at.Name(), key, left.Describe(), before.Describe(), won.Describe()));
        kept += left == won ? 1 : 0;
    }
    fmt::print("{} kills around the win of {}: {} kept it whole, the others lost it whole\n", kills, key, kept);
}

void RunAroundErase(Stand& stand, int kills)
{
    const fs::path base = stand.Work() / "erase-base";
    PrepareLastFind(stand, base, true);
    RunAroundErase(stand, kills, base, stand.Work() / "erase", nullptr, nullptr);
}

void RunAroundErase(Stand& stand, int kills, const fs::path& base, const fs::path& dataDir,
                    const std::function<void()>& beforeErase, const std::function<void()>& afterKill)
{
    int erased = 0;
    int quit = 0;
    for (const KillAt& at : Schedule(kills, LongestAfterErase, stand.GetRandom()))
    {
        std::unique_ptr<GameProcess> game = StartOnCopy(stand, base, dataDir);
        OpenEraseWindow(*game);
        const ErasePart before = ErasePart::Of(SavedState::Read(dataDir, stand.Work() / "erase-saved"));
        // With an empty state, before and after the erase would look the same, and the round could
        // show nothing.
        if (before == ErasePart())
            throw std::runtime_error("there was nothing to erase");
        if (beforeErase)
            beforeErase();
        // A game that ends by itself before the kill is no failure here; it is only counted.
        quit += KillAfter(*game, "tap Erase", at) ? 0 : 1;
        Stand::CheckFaults(*game);
        const ErasePart left = ErasePart::Of(SavedState::Read(dataDir, stand.Work() / "erase-saved"));
        if (afterKill)
            afterKill();
        // Judged only after `afterKill`, so that a failure found here leaves the hook's work done.
        if (left != before && left != ErasePart())
            throw std::runtime_error(fmt::format("a kill {} after Erase left part of the player's data", at.Name()));
        erased += left == ErasePart() ? 1 : 0;
    }
    fmt::print("{} kills around an erase: {} found everything erased ({} had quit by then), the others nothing\n",
               kills, erased, quit);
}

} // namespace pelmora::crash
