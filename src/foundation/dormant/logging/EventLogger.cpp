/*
 * Keeps recent event lines in memory and rewrites the whole text file whenever one is added.
 * Reading goes to the file, not to the lines in memory.
 */
#include "foundation/dormant/logging/EventLogger.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "foundation/dormant/routines/Singletone.h"

namespace pelmora
{

EventLogger& EventLogger::runtime()
{
    return Singletone<EventLogger>::Instance();
}

std::filesystem::path EventLogger::FirePath()
{
    return Paths::Data() / "logevent.txt";
}

void EventLogger::SetLog(std::string line)
{
    // The deque starts with ten filler lines, so there is a front to drop and the length stays at
    // ten.
    _logs.pop_front();
    _logs.push_back(std::move(line));
    WriteLog();
}

void EventLogger::WriteLog() const
{
    std::string text;
    for (const std::string& line : _logs)
        text += line + '\n';
    Files::WriteNow(FirePath(), ToBytes(text));
}

std::string EventLogger::ReadLog() const
{
    try
    {
        if (std::optional<std::string> text = Files::ReadText(FirePath()))
            return *text;
        Log::Error("[EventLogger] nothing has been logged yet");
    }
    catch (const std::system_error& error)
    {
        Log::Error("[EventLogger] {}", error.what());
    }
    return {};
}

} // namespace pelmora
