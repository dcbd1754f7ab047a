#pragma once

#include "engine/core/Task.h"

#include <filesystem>

/// Reads the content that is packaged with the app. Whatever cannot be read gives nothing; the task never fails.
namespace pelmora::LoadingStreaming
{

std::filesystem::path StreamingPath();

Task<std::optional<Bytes>> LoadFileBytes(const std::filesystem::path& path);
Task<std::optional<std::string>> LoadFileString(const std::filesystem::path& path);
/// The same read for a worker, which waits for the disk instead of a later frame.
std::optional<Bytes> LoadFileBytesNow(const std::filesystem::path& path);

} // namespace pelmora::LoadingStreaming
