#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

#include <fmt/core.h>

/// A log for debugging, which is silent until its level is lowered.
namespace pelmora::DDebug
{

enum class LogLevel
{
    Debug,
    Warning,
    Error,
    None
};

constexpr std::string_view Tag = "[Quorvel] ";
/// The longest message, in characters, that is sent in one piece.
constexpr size_t LOG_SIZE = 50'000;

/// The lowest level that is written.
LogLevel LogLevelType();
void SetLogLevelType(LogLevel level);

void Log(std::string_view message, const Object* context = nullptr);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception& exception);

// The log has no colours, and drops what asks for one.
inline void Log(std::string_view, Color) {}
inline void LogWarning(std::string_view, Color) {}

template <class... Args>
void LogFormat(fmt::format_string<Args...> format, Args&&... args)
{
    Log(fmt::format(format, std::forward<Args>(args)...));
}

/// With the tag in front.
template <class... Args>
void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args)
{
    LogError(std::string(Tag) + fmt::format(format, std::forward<Args>(args)...));
}

/// Writes only the formatted text.
template <class... Args>
void LogExceptionFormat(const std::exception&, fmt::format_string<Args...> format, Args&&... args)
{
    LogError(fmt::format(format, std::forward<Args>(args)...));
}

/// The message in pieces of `LOG_SIZE`; always at least one.
std::vector<std::string> GetSplitLongLog(std::string_view message);
/// Sends the tagged message, or its tagged and numbered pieces.
void SendLogWithSplitLongMessage(const std::function<void(const std::string&)>& sender, std::string_view message);

} // namespace pelmora::DDebug
