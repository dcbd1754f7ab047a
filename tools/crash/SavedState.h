#pragma once

#include "engine/io/JsonFwd.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pelmora::crash
{

/// What the player's files on disk hold, read with the game's own readers from a copy of the data folder, so that
/// reading changes nothing of the original.
struct SavedState
{
    /// Copies `dataDir` to `scratch`, replacing what was there, and reads the copy as the next start would find it,
    /// with the changes of a step that was cut short carried out. Fails when the game runs on it.
    static SavedState Read(const std::filesystem::path& dataDir, const std::filesystem::path& scratch);

    /// What the running game's `owned` answer says that it has, which it ought to have saved.
    static SavedState Believed(const Json& owned);
    /// What the running game's `owned` answer lacks of this; empty when nothing is lost.
    std::vector<std::string> LostIn(const Json& owned) const;

    std::set<std::string> finished;
    std::set<std::string> unlockedPictures;
    std::set<std::string> unlockedBooks;
    std::set<std::string> completedBooks;
    /// How often each picture has been won, by the user data.
    std::map<std::string, int> wins;
    /// Empty while the player still has the starting amount from the remote configuration.
    std::optional<int> coins;
    std::optional<int> hints;
    /// Files that are there but cannot be read: after a kill or a full disk, each is a fault of the game.
    std::vector<std::string> damaged;
};

/// The names of the files that the game has set aside as unreadable.
std::vector<std::string> SetAsideFiles(const std::filesystem::path& dataDir);

} // namespace pelmora::crash
