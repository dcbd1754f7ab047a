/*
 * Keeps a cache with one shared record per picture, and holds the two lists and the files in step
 * with it. ScanFiles fills the lists from the file names, and a record is made later, when a load
 * asks for it, from its file, its marker or nothing. Changes go to the cached record first; then
 * UpdateLists moves the picture and UpdateProgressInFile writes the files, so both depend on the
 * record being up to date.
 */
#include "progress/pictures/ProgressIndex.h"

#include "progress/pictures/LevelProgressData.h"
#include "progress/pictures/ProgressFiles.h"

namespace pelmora
{

namespace
{

LevelProgressDataPtr FreshRecord(const LevelInfoPtr& picture)
{
    auto record = std::make_shared<LevelProgressData>(picture->Key());
    record->DateChange = DateTime::Now();
    record->Progress.resize(LevelProgressData::ZoneCount(picture));
    return record;
}

} // namespace

LevelInfoPtr ProgressIndex::Find(const std::string& key) const
{
    const LevelInfoPtr* found = _pictures.Find(key);
    return found ? *found : nullptr;
}

LevelProgressDataPtr ProgressIndex::GetProgressData(const std::string& key) const
{
    const auto found = ImageProgressDatas.find(key);
    return found == ImageProgressDatas.end() ? nullptr : found->second;
}

// The key is taken by value because the coroutine may still need it after the caller's string is
// gone. The file is read only for an uncached picture in the in-progress list; others get their
// record without a read.
Task<LevelProgressDataPtr> ProgressIndex::LoadImageProgressDataAsync(std::string key)
{
    const LevelInfoPtr picture = Find(key);
    LevelProgressDataPtr stored;
    if (!GetProgressData(key) && IsInProgress(picture))
    {
        const auto reading = ProgressFiles::ReadAsync(key);
        stored = co_await reading;
    }
    // Another load, or a reset, may have cached a record meanwhile. That one is in use, so it stays.
    if (picture && !GetProgressData(key))
        ImageProgressDatas[key] = MakeRecord(picture, stored);
    co_return GetProgressData(key);
}

LevelProgressDataPtr ProgressIndex::LoadNow(const LevelInfoPtr& picture)
{
    const std::string& key = picture->Key();
    if (!GetProgressData(key))
        ImageProgressDatas[key] = MakeRecord(picture, IsInProgress(picture) ? ProgressFiles::Read(key) : nullptr);
    return GetProgressData(key);
}

// Without a stored record, a picture in progress means that its file could not be read: the hook
// is told and a fresh record follows.
LevelProgressDataPtr ProgressIndex::MakeRecord(const LevelInfoPtr& picture, LevelProgressDataPtr stored)
{
    if (stored)
    {
        // The status comes from where the record was found, whatever the file says inside.
        stored->SetStatus(true, false);
        if (stored->Progress.empty())
            stored->Progress.resize(LevelProgressData::ZoneCount(picture));
        return stored;
    }
    if (IsInProgress(picture))
        OnDamagedRecord(picture);
    else if (IsFinished(picture) && ProgressFiles::HasFinishedMarker(picture->Key()))
    {
        // Finished but not started is the mark of a record made from a marker, and its Progress
        // stays empty.
        auto record = std::make_shared<LevelProgressData>(picture->Key());
        record->SetStatus(false, true);
        record->DateChange = MarkerDate();
        return record;
    }
    // A picture listed as finished whose marker is gone leaves the list here, so that the list
    // agrees with the fresh record.
    _finished.Remove(picture);
    return FreshRecord(picture);
}

// Swaps the pointer and leaves the old record unchanged for those who still hold it. Lists and
// files are not touched here. WasFinished survives repeated resets, and ProgressFiles::Scan needs
// it to tell a replay from a record older than the marker.
void ProgressIndex::DeleteImageProgressData(const std::string& key)
{
    const LevelInfoPtr picture = Find(key);
    if (!picture)
        return;
    const LevelProgressDataPtr old = LoadNow(picture);
    const LevelProgressDataPtr fresh = FreshRecord(picture);
    fresh->WasFinished = old->WasFinished || old->Finished;
    fresh->Liked = old->Liked;
    ImageProgressDatas[key] = fresh;
}

void ProgressIndex::UpdateLists(const std::string& key)
{
    const LevelInfoPtr picture = Find(key);
    const LevelProgressDataPtr record = GetProgressData(key);
    if (!picture || !record)
        return;
    const auto update = [&](PictureSet& list, bool belongs) {
        if (belongs)
            list.Add(picture);
        else
            list.Remove(picture);
    };
    // A record both started and finished, as CompleteLevel leaves it, belongs to the finished list
    // alone.
    update(_finished, record->Finished);
    update(_inProgress, record->Started && !record->Finished);
}

void ProgressIndex::RemoveFromLists(const LevelInfoPtr& picture)
{
    _inProgress.Remove(picture);
    _finished.Remove(picture);
}

Task<bool> ProgressIndex::UpdateProgressInFile(const LevelProgressDataPtr& record)
{
    return ProgressFiles::Save(*record);
}

Task<bool> ProgressIndex::UpdateProgressInFile(LevelInfoPtr picture)
{
    if (!picture)
        co_return false;
    const auto loading = LoadImageProgressDataAsync(picture->Key());
    const LevelProgressDataPtr record = co_await loading;
    if (!record)
        co_return false;
    const Task<bool> saving = UpdateProgressInFile(record);
    co_return co_await saving;
}

void ProgressIndex::UpdateProgressInFile(const std::string& key, std::function<void(bool)> endCallback)
{
    UpdateProgressInFile(Find(key)).Then(this, std::move(endCallback));
}

Task<int> ProgressIndex::SaveAllProgressByFilesIfNoExists()
{
    // The tasks are gathered before the first wait, since other code may add records during a wait
    // and upset a loop over the map.
    std::vector<Task<bool>> saves;
    for (const auto& [key, record] : ImageProgressDatas)
        saves.push_back(UpdateProgressInFile(record));

    int failures = 0;
    for (const Task<bool>& saving : saves)
    {
        const bool saved = co_await saving;
        failures += !saved;
    }
    co_return failures;
}

void ProgressIndex::CompleteLevel(const std::string& key)
{
    const LevelInfoPtr picture = Find(key);
    if (!picture)
        return;
    const LevelProgressDataPtr record = LoadNow(picture);
    // The status must be set before UpdateLists, which sorts by the record.
    record->SetStatus(true, true);
    UpdateLists(key);
    UpdateProgressInFile(record);
}

// Needs _pictures to be filled first: files whose key is not found there are skipped.
void ProgressIndex::ScanFiles()
{
    _inProgress.Clear();
    _finished.Clear();
    for (const ProgressFiles::Entry& entry : ProgressFiles::Scan())
    {
        if (LevelInfoPtr picture = Find(entry.key))
            (entry.finished ? _finished : _inProgress).Add(std::move(picture));
    }
}

} // namespace pelmora
