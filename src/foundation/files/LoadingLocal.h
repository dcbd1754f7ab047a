#pragma once

#include "engine/core/Task.h"

#include <filesystem>

/// `LoadingFile` for paths under the app's data folder. A rooted path is read as it is.
namespace pelmora::LoadingLocal
{

/// The data folder.
std::filesystem::path LocalPath();
const std::string& LocalLevelPath();
void SetLocalLevelPath(std::string path);
/// Runs once, before the first scene loads.
void Setup();

std::optional<Bytes> LoadFileBytes(const std::filesystem::path& path);
std::optional<std::string> LoadFileString(const std::filesystem::path& path);
Task<std::optional<Bytes>> LoadFileBytesAsync(const std::filesystem::path& path);
Task<std::optional<std::string>> LoadFileStringAsync(const std::filesystem::path& path);

} // namespace pelmora::LoadingLocal
