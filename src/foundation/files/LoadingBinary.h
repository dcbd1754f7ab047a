#pragma once

#include "engine/core/Task.h"
#include "foundation/files/BinaryFormat.h"

#include <filesystem>

/// Small records, each in a file of its own. Paths are relative to the data folder unless they are rooted.
/// A save replaces its file in one step, and a failure of any kind (a missing folder too) is reported as false.
/// Every call sees the saves and removals before it, even those that have not reached the disk yet.
namespace pelmora::LoadingBinary
{

using Path = std::filesystem::path;

/// Waits for the disk.
bool SaveBinary(const Path& path, const IBinaryFormatData& record);
/// Calls `write` before it returns, so the record may change again at once. The newest save of a path wins.
/// A file named in `replaces` goes once the new one is on disk, so that at no moment is there neither; such a save
/// makes the folders that are missing, since the record must not be lost between its two files.
Task<bool> SaveBinary(const Path& path, const std::function<void(BinaryWriter&)>& write, const Path& replaces = {});
/// Leaves a file of no length, and waits for the disk.
bool SaveEmpty(const Path& path);
/// The same in place of `replaces`, without waiting.
Task<bool> SaveEmpty(const Path& path, const Path& replaces);

bool LoadBinary(const Path& path, IBinaryFormatData& record);
/// Calls `read` on the main thread in a later frame; never for a missing file.
Task<bool> LoadBinary(const Path& path, std::function<void(BinaryReader&)> read);

/// False for a folder.
bool Exists(const Path& path);
/// The full paths of the files directly in the folder. Throws when it is missing.
std::vector<Path> GetFileSaves(const Path& folder);
/// The same by their names alone, which is several times faster for a large folder.
std::vector<std::string> GetFileSaveNames(const Path& folder);
/// Whether there was such a file.
bool Remove(const Path& path);

bool DirectoryExists(const Path& folder);
void CreateDirectory(const Path& folder);
/// With everything in it.
void DeleteDirectory(const Path& folder);

} // namespace pelmora::LoadingBinary
