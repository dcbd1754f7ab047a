#pragma once

#include "engine/core/DateTime.h"
#include "engine/io/JsonFwd.h"

#include <chrono>
#include <filesystem>
#include <functional>

#include <sys/types.h>

namespace pelmora::crash
{

/// The headless game in a process of its own, spoken to through its standard input and output. Its log goes to a
/// file. Whatever goes wrong with it, a death, a hang or a refused command, throws `std::runtime_error`.
class GameProcess
{
public:
    struct Options
    {
        std::filesystem::path program;
        std::filesystem::path dataDir;
        std::filesystem::path log;
        std::string server;
        DateTime now;
        std::uint64_t seed = 1;
    };

    explicit GameProcess(const Options& options);
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    /// Kills it if it is still running.
    ~GameProcess();

    /// Sends a command and waits for its answer, which must be `"ok": true`.
    Json Ask(std::string_view command);
    /// The same, but a refusal comes back as the answer.
    Json Try(std::string_view command);
    /// Sends the commands and kills the game with SIGKILL once `delay` has passed, wherever it then is.
    void KillDuring(std::string_view commands, std::chrono::microseconds delay);
    /// The same for commands that end the game by themselves: false when it quit with status 0 before the kill.
    bool KillDuringUnlessItQuits(std::string_view commands, std::chrono::microseconds delay);
    /// The ordinary shutdown: throws unless the game ends by itself, with status 0, in time.
    void Quit();

    /// The log's lines that report faults.
    std::vector<std::string> Faults() const;

private:
    void Send(std::string_view text);
    std::string ReadLine();
    /// Collects the ended process and says how it ended.
    std::string Reap();
    std::vector<std::string> LogLines(const std::function<bool(std::string_view)>& wanted) const;

    std::filesystem::path _log;
    pid_t _pid = -1;
    int _input = -1;
    int _output = -1;
    std::string _pending;
};

} // namespace pelmora::crash
