/*
 * Reads what a data folder holds and compares it with what the running game says it owns. `Read`
 * works on a copy through the game's own readers, which find their files by process-wide settings;
 * these are pointed at the copy first and reset at the end, also on failure. `Believed` builds the
 * same structure from an `owned` answer, and `LostIn` lists what such an answer lacks.
 */
#include "SavedState.h"

#include "content/StorageManager.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "progress/UserDataModel.h"
#include "progress/pictures/LevelProgressData.h"
#include "progress/pictures/ProgressFiles.h"

#include <fmt/format.h>

namespace pelmora::crash
{

namespace fs = std::filesystem;

namespace
{

/// As the game's configuration names it.
constexpr char UserDataFile[] = "userdata.dat";
constexpr char PreferencesFile[] = "preferences.json";

void ReadPictures(SavedState& saved)
{
    // A finished picture counts by its scan entry alone. An unfinished one is read as well, and a
    // failed read marks its file as damaged.
    for (const ProgressFiles::Entry& entry : ProgressFiles::Scan())
    {
        if (entry.finished)
            saved.finished.insert(entry.key);
        else if (!ProgressFiles::Read(entry.key))
            saved.damaged.push_back(fmt::format("{}/{}.sfs", ProgressFiles::PROGRESS_FOLDER, entry.key));
    }
}

void ReadUserData(SavedState& saved)
{
    // A missing file is no damage: the sets just stay empty.
    if (!StorageManager::HasFile(UserDataFile))
        return;
    const auto user = StorageManager::ReadVersion<UserDataModel>(UserDataFile, StorageManager::Copy::Downloaded);
    if (!user)
        return saved.damaged.push_back(fmt::format("Downloads/{}", UserDataFile));
    for (const auto& [key, source] : user->UnlockedImages)
        saved.unlockedPictures.insert(key);
    saved.unlockedBooks.insert(user->UnlockedBooks.begin(), user->UnlockedBooks.end());
    saved.completedBooks.insert(user->CompletedBooks.begin(), user->CompletedBooks.end());
    for (const auto& [key, counts] : user->LevelsProgress)
        saved.wins[key] = counts.FinishedCount;
}

// Empty when no local value is stored, which `AddFewer` takes as nothing to compare.
std::optional<int> LocalInt(RemoteKey key)
{
    return RemoteConfigManager::HasLocalKey(key) ? std::optional(RemoteConfigManager::GetLocalInt(key)) : std::nullopt;
}

void ReadPreferences(const fs::path& folder, SavedState& saved)
{
    // The store must be opened before the local values are asked for, and opening it is also what
    // may leave the `.damaged` file looked for below. One that the game itself had set aside in
    // this folder came along with the copy and counts too.
    Preferences::Open(folder / PreferencesFile);
    saved.coins = LocalInt(RemoteKey::coins_count);
    saved.hints = LocalInt(RemoteKey::hints_count_start);
    Preferences::Close();
    // The store sets a file aside when it cannot read it.
    if (fs::exists(folder / (std::string(PreferencesFile) + ".damaged")))
        saved.damaged.emplace_back(PreferencesFile);
}

std::set<std::string> Keys(const Json& list)
{
    std::set<std::string> keys;
    for (const Json& key : list)
        keys.insert(key.get<std::string>());
    return keys;
}

// Works one way: with a and b saved and b and c owned, a is reported and c is not, since gaining
// something is no loss.
void AddMissing(std::string_view what, const std::set<std::string>& saved, const std::set<std::string>& owned,
                std::vector<std::string>& lost)
{
    for (const std::string& key : saved)
    {
        if (!owned.contains(key))
            lost.push_back(fmt::format("{} {}", what, key));
    }
}

// Having more than was saved is fine. With 3000 saved and 2950 owned, the line reads "2950 coins
// where 3000 were saved".
void AddFewer(std::string_view what, std::optional<int> saved, int owned, std::vector<std::string>& lost)
{
    if (saved && owned < *saved)
        lost.push_back(fmt::format("{} {} where {} were saved", owned, what, *saved));
}

} // namespace

SavedState SavedState::Read(const fs::path& dataDir, const fs::path& scratch)
{
    // Without this, files of an earlier copy that the data folder no longer has would be read as
    // saved.
    fs::remove_all(scratch);
    fs::copy(dataDir, scratch, fs::copy_options::recursive);
    SavedState saved;
    Paths::OpenData(scratch);
    try
    {
        // Comes before the readers, so that they see the files with an interrupted step completed.
        Files::KeepJournalIn(scratch);
        ReadPictures(saved);
        ReadUserData(saved);
        ReadPreferences(scratch, saved);
    }
    catch (...)
    {
        // The same reset as on the normal way out, or later work in this process would still use
        // the scratch folder.
        Files::KeepJournalIn({});
        Paths::CloseData();
        throw;
    }
    Files::KeepJournalIn({});
    Paths::CloseData();
    return saved;
}

SavedState SavedState::Believed(const Json& owned)
{
    // Unlike after `Read`, coins and hints are set in any case, and `wins` stays empty because the
    // answer is not asked for it.
    return {.finished = Keys(owned.at("finished")),
            .unlockedPictures = Keys(owned.at("unlockedPictures")),
            .unlockedBooks = Keys(owned.at("unlockedBooks")),
            .completedBooks = Keys(owned.at("completedBooks")),
            .coins = owned.at("coins").get<int>(),
            .hints = owned.at("hints").get<int>(),
            .damaged = {}};
}

std::vector<std::string> SavedState::LostIn(const Json& owned) const
{
    std::vector<std::string> lost;
    AddMissing("finished picture", finished, Keys(owned.at("finished")), lost);
    AddMissing("unlocked picture", unlockedPictures, Keys(owned.at("unlockedPictures")), lost);
    AddMissing("unlocked collection", unlockedBooks, Keys(owned.at("unlockedBooks")), lost);
    AddMissing("completed collection", completedBooks, Keys(owned.at("completedBooks")), lost);
    AddFewer("coins", coins, owned.at("coins").get<int>(), lost);
    AddFewer("hints", hints, owned.at("hints").get<int>(), lost);
    return lost;
}

std::vector<std::string> SetAsideFiles(const fs::path& dataDir)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dataDir))
    {
        // Matches anywhere in the file name, in subfolders too; the names given are relative to
        // `dataDir`.
        if (entry.path().filename().string().find(".damaged") != std::string::npos)
            names.push_back(fs::relative(entry.path(), dataDir).string());
    }
    return names;
}

} // namespace pelmora::crash
