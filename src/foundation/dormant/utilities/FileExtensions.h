#pragma once

#include "engine/io/Files.h"

namespace pelmora::FileExtensions
{

/// Makes the folder at `path`, or with `getDirectoryName` the folder in which `path` lies.
inline void CreateDirectoryIfNull(const Files::Path& path, bool getDirectoryName)
{
    const Files::Path folder = getDirectoryName ? path.parent_path() : path;
    if (!folder.empty())
        Files::CreateFolder(folder);
}

} // namespace pelmora::FileExtensions
