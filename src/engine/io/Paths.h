#pragma once

#include <filesystem>

/// Where the game's files are.
namespace pelmora::Paths
{

/// $XDG_DATA_HOME/pelmora, or ~/.local/share/pelmora.
std::filesystem::path DefaultData();

/// Makes the folder if need be and locks it for this process. Throws `std::runtime_error`, with a message for the
/// player, when it cannot be written or another game is running on it.
void OpenData(const std::filesystem::path& folder);
/// Gives up the lock. Flush `Files` first.
void CloseData();

/// The open data folder, as an absolute path. Throws `std::logic_error` when there is none.
std::filesystem::path Data();

/// Art, texts, sounds and settings: "assets" beside the program, or under ../share/pelmora when it is installed.
std::filesystem::path Assets();

/// The content that comes with the game: "packaged", found in the same way.
std::filesystem::path Packaged();
/// Takes the packaged content from another folder until `ResetStatics`.
void SetPackaged(const std::filesystem::path& folder);

/// The folder of the running program.
std::filesystem::path Program();

} // namespace pelmora::Paths
