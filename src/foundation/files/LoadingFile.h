#pragma once

#include "engine/core/Task.h"

#include <filesystem>

/// Reads whole files. An empty path and a missing file give nothing; a file that cannot be read throws.
namespace pelmora::LoadingFile
{

std::optional<Bytes> LoadFileBytes(const std::filesystem::path& path);
std::optional<std::string> LoadFileString(const std::filesystem::path& path);
Task<std::optional<Bytes>> LoadFileBytesAsync(std::filesystem::path path);
Task<std::optional<std::string>> LoadFileStringAsync(std::filesystem::path path);

} // namespace pelmora::LoadingFile
