#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The persistent store of small values, for the main thread. A key holds one integer, float or text; reading it as
/// another type gives the fallback. Until it is opened the store lives in memory only.
namespace pelmora::Preferences
{

/// How many damaged files are kept beside the file, the newest as "<name>.damaged", then "<name>.damaged2"...
constexpr int KeptDamagedCopies = 3;

/// Loads the file. A damaged one is renamed to "<name>.damaged" and the store starts from the file's previous
/// copy, or else empty.
void Open(const std::filesystem::path& file);
/// Whether the file was damaged or gone and nothing could stand in for it, since `Open`.
bool LostValues();
/// Saves and forgets everything.
void Close();

int GetInt(std::string_view key, int fallback = 0);
/// Empty when the key is missing or holds no integer.
std::optional<int> FindInt(std::string_view key);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Queues the write at once if anything has changed. Without it, changes are saved at the start of the next frame.
void Save();

} // namespace pelmora::Preferences
