#include "engine/core/Log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace pelmora::Log
{
namespace
{

struct Output
{
    std::recursive_mutex mutex;
    Sink customSink;
};

/// Never destroyed, since work that a quit has left behind may still log while the process exits.
Output& TheOutput()
{
    static auto& output = *new Output;
    return output;
}

std::atomic<int> faults;

} // namespace

void Write(Severity severity, std::string_view message)
{
    static constexpr std::array Prefixes{"", "warning: ", "error: ", "fault: "};
    if (severity == Severity::Fault)
        ++faults;

    Output& output = TheOutput();
    std::scoped_lock lock(output.mutex);
    if (output.customSink)
        return output.customSink(severity, message);
    // Not fmt::print, which throws when standard error is closed or its disk is full.
    std::fputs(fmt::format("{}{}\n", Prefixes[static_cast<size_t>(severity)], message).c_str(), stderr);
}

void SetSink(Sink sink)
{
    Output& output = TheOutput();
    std::scoped_lock lock(output.mutex);
    output.customSink = std::move(sink);
}

int FaultCount()
{
    return faults;
}

void CurrentException(std::string_view where)
{
    try
    {
        throw;
    }
    catch (const std::exception& error)
    {
        Write(Severity::Fault, fmt::format("[{}] {}", where, error.what()));
    }
    catch (...)
    {
        Write(Severity::Fault, fmt::format("[{}] unknown exception", where));
    }
}

} // namespace pelmora::Log
