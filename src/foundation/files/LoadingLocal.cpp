/*
 * Resolves paths against the data folder and leaves the reading to `LoadingFile`. It also holds
 * one level path shared by the whole program, which is empty until `Setup` or the setter fills it;
 * `Setup` overwrites an earlier value.
 */
#include "foundation/files/LoadingLocal.h"

#include "engine/core/Statics.h"
#include "engine/io/Paths.h"
#include "foundation/files/LoadingFile.h"

namespace pelmora::LoadingLocal
{

namespace
{

std::string localLevelPath;
const StaticReset reset([] { localLevelPath.clear(); });

std::filesystem::path FullPath(const std::filesystem::path& path)
{
    // An empty path must stay empty: joined, it would name the data folder itself, and
    // `LoadingFile` would no longer see it as empty.
    return path.empty() ? path : LocalPath() / path;
}

} // namespace

std::filesystem::path LocalPath()
{
    return Paths::Data();
}

const std::string& LocalLevelPath()
{
    return localLevelPath;
}

void SetLocalLevelPath(std::string path)
{
    localLevelPath = std::move(path);
}

void Setup()
{
    // The closing slash lets a name be appended directly: a data folder of /data gives
    // /data/Levels/.
    SetLocalLevelPath(LocalPath().string() + "/Levels/");
}

std::optional<Bytes> LoadFileBytes(const std::filesystem::path& path)
{
    return LoadingFile::LoadFileBytes(FullPath(path));
}

std::optional<std::string> LoadFileString(const std::filesystem::path& path)
{
    return LoadingFile::LoadFileString(FullPath(path));
}

Task<std::optional<Bytes>> LoadFileBytesAsync(const std::filesystem::path& path)
{
    return LoadingFile::LoadFileBytesAsync(FullPath(path));
}

Task<std::optional<std::string>> LoadFileStringAsync(const std::filesystem::path& path)
{
    return LoadingFile::LoadFileStringAsync(FullPath(path));
}

} // namespace pelmora::LoadingLocal
