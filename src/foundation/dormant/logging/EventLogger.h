#pragma once

#include <deque>
#include <filesystem>
#include <string>

namespace pelmora
{

/// Keeps the last ten events in a text file in the data folder. Its failures are logged, never thrown.
class EventLogger
{
public:
    static EventLogger& runtime();
    static std::filesystem::path FirePath();

    /// Drops the oldest line for this one, and writes the file.
    void SetLog(std::string line);
    void WriteLog() const;
    /// Empty when the file cannot be read.
    std::string ReadLog() const;

private:
    static constexpr size_t LineCount = 10;

    std::deque<std::string> _logs{LineCount, "launch game"};
};

} // namespace pelmora
