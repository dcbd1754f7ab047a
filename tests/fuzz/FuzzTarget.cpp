/*
 * Gives a fuzzing process its own data folder and turns logged faults and broken properties into
 * aborts.
 */
#include "FuzzTarget.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace pelmora::fuzz
{

namespace
{

std::filesystem::path folder;

void RemoveDataFolder()
{
    // Pending writes are finished and the data closed first, so that nothing writes into the
    // folder during its removal.
    Files::Flush();
    Paths::CloseData();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace

void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz target: %s\n", what);
    std::abort();
}

void Prepare()
{
    // libFuzzer calls the target many times in one process, and a folder already named marks the
    // setup as done.
    if (!folder.empty())
        return;
    Log::SetSink([](Log::Severity severity, std::string_view message) {
        if (severity == Log::Severity::Fault)
        {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
            Fail("the game logged a fault");
        }
    });
    folder = std::filesystem::temp_directory_path() / ("pelmora-fuzz-" + std::to_string(getpid()));
    Paths::OpenData(folder);
    std::atexit(RemoveDataFolder);
}

} // namespace pelmora::fuzz
