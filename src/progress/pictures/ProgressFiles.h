#pragma once

#include "engine/core/Task.h"
#include "progress/ProgressTypes.h"

/// The pictures' records on the device: a started picture has an in-progress file, a finished one an empty marker.
/// Changes are queued in order and survive a quit, and every read here sees them at once.
namespace pelmora::ProgressFiles
{

constexpr char PROGRESS_FOLDER[] = "Progress";
constexpr char IN_PROGRESS_NAME[] = "{0}.sfs";
constexpr char COMPLETE_NAME[] = "{0}.cfs";

struct Entry
{
    std::string key;
    bool finished = false;
};

/// One entry for each key that has a file.
std::vector<Entry> Scan();

bool HasFinishedMarker(const std::string& key);
/// The in-progress record; null when it is missing or damaged.
LevelProgressDataPtr Read(const std::string& key);
Task<LevelProgressDataPtr> ReadAsync(std::string key);

/// Brings the key's files in line with the record as it is now. The old file goes only once the new one is on disk.
Task<bool> Save(const LevelProgressData& record);

} // namespace pelmora::ProgressFiles
