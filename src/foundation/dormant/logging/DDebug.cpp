/*
 * Passes messages to the engine's log if they reach one shared level. Splitting long text is
 * separate: the pieces go to the caller's `sender` and the level is not consulted.
 */
#include "foundation/dormant/logging/DDebug.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Text.h"

namespace pelmora::DDebug
{

namespace
{

using pelmora::Log::Severity;

LogLevel logLevel = LogLevel::None;
const StaticReset reset([] { logLevel = LogLevel::None; });

void Write(LogLevel level, Severity severity, std::string_view message)
{
    // Levels rise from `Debug`, 0, to `None`, 3. At `Warning`, 1, an `Error` passes as 1 <= 2 and
    // a `Debug` message does not; at `None` all three are dropped.
    if (logLevel <= level)
        pelmora::Log::Write(severity, message);
}

} // namespace

LogLevel LogLevelType()
{
    return logLevel;
}

void SetLogLevelType(LogLevel level)
{
    logLevel = level;
}

void Log(std::string_view message, const Object*)
{
    Write(LogLevel::Debug, Severity::Info, message);
}

void LogWarning(std::string_view message)
{
    Write(LogLevel::Warning, Severity::Warning, message);
}

void LogError(std::string_view message)
{
    Write(LogLevel::Error, Severity::Error, message);
}

void LogException(const std::exception& exception)
{
    LogError(exception.what());
}

std::vector<std::string> GetSplitLongLog(std::string_view message)
{
    // Cut by code points, because a cut between bytes could split a character.
    const std::u32string characters = Text::ToCodePoints(message);
    std::vector<std::string> pieces;
    // `start == 0` gives an empty message its one piece. With 120,000 characters the pieces start
    // at 0, 50,000 and 100,000.
    for (size_t start = 0; start == 0 || start < characters.size(); start += LOG_SIZE)
        pieces.push_back(Text::FromCodePoints(std::u32string_view(characters).substr(start, LOG_SIZE)));
    return pieces;
}

void SendLogWithSplitLongMessage(const std::function<void(const std::string&)>& sender, std::string_view message)
{
    if (!sender)
        return;
    const std::vector<std::string> pieces = GetSplitLongLog(message);
    if (pieces.size() == 1)
        return sender(std::string(Tag) + pieces.front());
    for (size_t i = 0; i < pieces.size(); ++i)
        sender(fmt::format("{0} {1}/{2} {3}", Tag, i + 1, pieces.size(), pieces[i]));
}

} // namespace pelmora::DDebug
