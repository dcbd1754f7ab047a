/*
 * Reads files below the packaged folder. The task forms go through `LoadingRequest`, while the
 * blocking form asks `Files` directly and so has to turn read errors into nothing itself.
 */
#include "foundation/files/LoadingStreaming.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "foundation/files/LoadingRequest.h"

namespace pelmora::LoadingStreaming
{

namespace
{

std::string AddressOf(const std::filesystem::path& path)
{
    // The path is made absolute because `LoadingRequest` takes an address for a file only if it
    // starts with a slash. An empty path stays empty, which it answers with nothing.
    return path.empty() ? path : std::filesystem::absolute(StreamingPath() / path);
}

} // namespace

std::filesystem::path StreamingPath()
{
    return Paths::Packaged();
}

Task<std::optional<Bytes>> LoadFileBytes(const std::filesystem::path& path)
{
    return LoadingRequest::LoadFileBytesAsync(AddressOf(path));
}

Task<std::optional<std::string>> LoadFileString(const std::filesystem::path& path)
{
    return LoadingRequest::LoadFileStringAsync(AddressOf(path));
}

std::optional<Bytes> LoadFileBytesNow(const std::filesystem::path& path)
{
    try
    {
        return path.empty() ? std::nullopt : Files::Read(AddressOf(path));
    }
    catch (const std::system_error&)
    {
        return std::nullopt;
    }
}

} // namespace pelmora::LoadingStreaming
