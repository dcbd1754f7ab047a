/*
 * Runs the game as a child process, with pipes on its input and output and its error stream
 * appended to a log. A command is one line in and one line of JSON back: `Ask` builds on `Try`,
 * which sends and then reads the next line, so commands and answers must stay in step. `_pid` is
 * positive only while there is a process to collect; `Reap` resets it, and `Send` refuses from
 * then on. The killing methods and `Quit` end the process, so they come last.
 */
#include "GameProcess.h"

#include "engine/io/Json.h"

#include <fmt/format.h>

#include <fstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace pelmora::crash
{

namespace
{

/// Far beyond any command's time, even on a slow machine; a game that takes longer counts as hung.
constexpr int AnswerTimeoutMs = 60'000;
// Holds for each wait for more output, not for the whole quit.
constexpr int QuitTimeoutMs = 30'000;

void Close(int& descriptor)
{
    if (descriptor >= 0)
        ::close(std::exchange(descriptor, -1));
}

} // namespace

GameProcess::GameProcess(const Options& options) : _log(options.log)
{
    int toGame[2];
    int fromGame[2];
    // Close-on-exec keeps these descriptors out of the game, which gets only the copies that
    // `dup2` makes below.
    if (::pipe2(toGame, O_CLOEXEC) != 0 || ::pipe2(fromGame, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make pipes for the game");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toGame[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromGame[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);

    const std::vector<std::string> words{options.program.string(),
                                         "--data-dir",
                                         options.dataDir.string(),
                                         "--server",
                                         options.server,
                                         "--now",
                                         options.now.ToString("yyyy-MM-ddTHH:mm:ss"),
                                         "--seed",
                                         std::to_string(options.seed)};
    // The pointers lead into `words`, which must stay alive and unchanged until the spawn.
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    // `posix_spawn` returns its error number, so the message below uses `failure` and not `errno`.
    const int failure = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    // The game's ends of the pipes are closed here too: were the writing end of its output still
    // open in this process, reading would never report that the game had died.
    posix_spawn_file_actions_destroy(&actions);
    ::close(toGame[0]);
    ::close(fromGame[1]);
    _input = toGame[1];
    _output = fromGame[0];
    if (failure != 0)
    {
        _pid = -1;
        throw std::runtime_error(fmt::format("cannot start {}: {}", words[0], std::strerror(failure)));
    }
}

GameProcess::~GameProcess()
{
    // `kill` with -1 would signal every process it may reach, so a game already collected must be
    // passed over.
    if (_pid > 0)
    {
        ::kill(_pid, SIGKILL);
        Reap();
    }
    Close(_input);
    Close(_output);
}

Json GameProcess::Ask(std::string_view command)
{
    Json answer = Try(command);
    if (answer.value("ok", false) != true)
        throw std::runtime_error(fmt::format("the game refused \"{}\": {}", command, json::Write(answer)));
    return answer;
}

Json GameProcess::Try(std::string_view command)
{
    // A newline inside `command` would bring more answers than are read here, and the next call
    // would get a stale one.
    Send(fmt::format("{}\n", command));
    const std::string line = ReadLine();
    std::optional<Json> answer = json::Parse(line);
    if (!answer || !answer->is_object())
        throw std::runtime_error(fmt::format("the game answered \"{}\" with \"{}\"", command, line));
    return std::move(*answer);
}

void GameProcess::KillDuring(std::string_view commands, std::chrono::microseconds delay)
{
    if (!KillDuringUnlessItQuits(commands, delay))
        throw std::runtime_error("the game ended before it was killed: exit status 0");
}

bool GameProcess::KillDuringUnlessItQuits(std::string_view commands, std::chrono::microseconds delay)
{
    Send(fmt::format("{}\n", commands));
    std::this_thread::sleep_for(delay);
    ::kill(_pid, SIGKILL);
    // Until it is collected here, a game that has already ended keeps its pid, so the signal
    // cannot reach another process. How it ended then decides: signal 9 gives true, status 0 gives
    // false, and status 1 or signal 11, say, throws.
    const std::string ending = Reap();
    if (ending != "killed by signal 9" && ending != "exit status 0")
        throw std::runtime_error(fmt::format("the game ended before it was killed: {}", ending));
    return ending == "killed by signal 9";
}

void GameProcess::Quit()
{
    Send("quit\n");
    pollfd waiting{.fd = _output, .events = POLLIN, .revents = 0};
    // Answers to earlier commands may still come; the end of the output is what counts.
    for (char buffer[4096];;)
    {
        if (::poll(&waiting, 1, QuitTimeoutMs) <= 0)
            throw std::runtime_error("the game did not quit");
        // Reading on also keeps the pipe from filling up, which could block the game before it
        // gets to its exit.
        if (::read(_output, buffer, sizeof buffer) <= 0)
            break;
    }
    const std::string ending = Reap();
    if (ending != "exit status 0")
        throw std::runtime_error(fmt::format("the game quit with {}", ending));
}

std::vector<std::string> GameProcess::Faults() const
{
    // A sanitized build's reports count too.
    return LogLines([](std::string_view line) {
        return line.starts_with("fault: ") || line.find("runtime error:") != line.npos ||
               line.find("ERROR: AddressSanitizer") != line.npos;
    });
}

void GameProcess::Send(std::string_view text)
{
    if (_pid <= 0)
        throw std::runtime_error("the game is not running");
    // A game that died shows up on reading; SIGPIPE is ignored by the caller.
    [[maybe_unused]] const ssize_t written = ::write(_input, text.data(), text.size());
}

std::string GameProcess::ReadLine()
{
    pollfd waiting{.fd = _output, .events = POLLIN, .revents = 0};
    // When one read brings two lines, the second waits in `_pending`, and the next call returns it
    // without reading.
    for (size_t end; (end = _pending.find('\n')) == std::string::npos;)
    {
        if (::poll(&waiting, 1, AnswerTimeoutMs) <= 0)
            throw std::runtime_error(fmt::format("the game gave no answer in {} s", AnswerTimeoutMs / 1000));
        char buffer[65536];
        const ssize_t count = ::read(_output, buffer, sizeof buffer);
        // `Reap` adds how the game ended and resets `_pid`, so a later command fails at once in
        // `Send`.
        if (count <= 0)
            throw std::runtime_error(fmt::format("the game ended by itself: {}", Reap()));
        _pending.append(buffer, static_cast<size_t>(count));
    }
    const size_t end = _pending.find('\n');
    std::string line = _pending.substr(0, end);
    _pending.erase(0, end + 1);
    return line;
}

std::string GameProcess::Reap()
{
    int status = 0;
    const pid_t pid = std::exchange(_pid, -1);
    // Waits without a time limit, so callers come here after a kill or once the output has ended.
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid)
        return "lost";
    // `KillDuringUnlessItQuits` and `Quit` compare these exact words, so a change here must be
    // made there too.
    if (WIFSIGNALED(status))
        return fmt::format("killed by signal {}", WTERMSIG(status));
    return fmt::format("exit status {}", WEXITSTATUS(status));
}

std::vector<std::string> GameProcess::LogLines(const std::function<bool(std::string_view)>& wanted) const
{
    std::vector<std::string> lines;
    // A log that cannot be opened gives no lines and no error.
    std::ifstream log(_log);
    for (std::string line; std::getline(log, line);)
    {
        if (wanted(line))
            lines.push_back(line);
    }
    return lines;
}

} // namespace pelmora::crash
