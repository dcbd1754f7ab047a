#pragma once

#include <string_view>

namespace pelmora
{

/// Turns a fatal signal into two lines in the log and an immediate kill.
class SignalCatcher
{
public:
    /// Only notes that it is on; the list is not read.
    static void Activate(bool activate, std::string_view signalList);
    static bool IsActivated();

    /// Text that is not a number is ignored.
    static void AddSignalHandler(std::string_view signalText);
    /// Kills the process. Async-signal-safe, which is why it writes past the log to standard error.
    static void Handler(std::string_view signalText);
    static void SimulateSignal(int signal);
};

} // namespace pelmora
