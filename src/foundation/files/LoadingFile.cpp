/*
 * Puts a guard before the whole-file reads of `Files`: an empty path is answered with nothing
 * before the disk is asked.
 */
#include "foundation/files/LoadingFile.h"

#include "engine/io/Files.h"

namespace pelmora::LoadingFile
{

std::optional<Bytes> LoadFileBytes(const std::filesystem::path& path)
{
    return path.empty() ? std::nullopt : Files::Read(path);
}

std::optional<std::string> LoadFileString(const std::filesystem::path& path)
{
    return path.empty() ? std::nullopt : Files::ReadText(path);
}

// The path is taken by value, so the coroutine owns its copy across the wait.
Task<std::optional<Bytes>> LoadFileBytesAsync(std::filesystem::path path)
{
    if (path.empty())
        co_return std::nullopt;
    co_return co_await Files::ReadAsync(path);
}

Task<std::optional<std::string>> LoadFileStringAsync(std::filesystem::path path)
{
    if (path.empty())
        co_return std::nullopt;
    co_return co_await Files::ReadTextAsync(path);
}

} // namespace pelmora::LoadingFile
