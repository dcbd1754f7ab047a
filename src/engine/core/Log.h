#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log: one line a message on standard error. Safe on any thread.
namespace pelmora::Log
{

enum class Severity
{
    Info,
    Warning,
    Error,
    /// A mistake in the program that the frame loop contained. Tests fail on these.
    Fault
};

using Sink = std::function<void(Severity, std::string_view)>;

void Write(Severity severity, std::string_view message);

/// Sends messages to `sink` instead; an empty one restores standard error.
void SetSink(Sink sink);

/// How many faults have been logged since the program began.
int FaultCount();

/// Logs the exception being handled as a fault. Call it from a catch block.
void CurrentException(std::string_view where);

/// Runs `action`, logging whatever it throws, so that one broken handler does not end the player's game.
template <class Action>
void Contain(std::string_view where, Action&& action)
{
    try
    {
        action();
    }
    catch (...)
    {
        CurrentException(where);
    }
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Severity::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Severity::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Severity::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace pelmora::Log
