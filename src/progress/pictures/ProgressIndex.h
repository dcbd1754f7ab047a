#pragma once

#include "content/documents/LevelInfo.h"
#include "engine/core/FlatMap.h"
#include "engine/core/Task.h"
#include "foundation/collections/HashList.h"
#include "progress/ProgressTypes.h"

#include <unordered_map>

namespace pelmora
{

/// What the library's and the collections' indexes share: the pictures by key, which of them are in progress or
/// finished, and the one record of each, which is cached for the whole run.
class ProgressIndex : public virtual Object
{
public:
    using PictureSet = HashList<LevelInfoPtr>;
    using PictureMap = FlatMap<std::string, LevelInfoPtr>;

    /// Null for a key that it does not know.
    LevelInfoPtr Find(const std::string& key) const;
    bool IsInProgress(const LevelInfoPtr& picture) const { return _inProgress.Contains(picture); }
    bool IsFinished(const LevelInfoPtr& picture) const { return _finished.Contains(picture); }

    /// Null unless it has been loaded.
    LevelProgressDataPtr GetProgressData(const std::string& key) const;
    /// Every caller gets the same record, however their loads overlap. Null for a key that it does not know.
    Task<LevelProgressDataPtr> LoadImageProgressDataAsync(std::string key);
    /// Replaces the record by a fresh one that remembers the like, and that the picture has been finished.
    void DeleteImageProgressData(const std::string& key);

    /// Moves the picture to the list that its cached record calls for.
    void UpdateLists(const std::string& key);
    void RemoveFromLists(const LevelInfoPtr& picture);

    // Each gives whether the files were written.
    Task<bool> UpdateProgressInFile(const LevelProgressDataPtr& record);
    Task<bool> UpdateProgressInFile(LevelInfoPtr picture);
    void UpdateProgressInFile(const std::string& key, std::function<void(bool)> endCallback);
    /// Writes every cached record and gives the number of failures.
    Task<int> SaveAllProgressByFilesIfNoExists();

    /// For testing builds: finishes the picture without playing it.
    void CompleteLevel(const std::string& key);

protected:
    /// Rebuilds the in-progress and finished lists from the files of the pictures that it knows.
    void ScanFiles();

    /// The picture's in-progress file turned out to be unreadable.
    virtual void OnDamagedRecord(const LevelInfoPtr&) {}
    /// A marker holds no date, so this one stands in.
    virtual DateTime MarkerDate() const = 0;

    /// Each index names these after what it holds.
    PictureMap _pictures;
    PictureSet _inProgress;
    PictureSet _finished;

private:
    /// Reads the file on the spot when it has to, for changes that must take effect before anything else can happen.
    LevelProgressDataPtr LoadNow(const LevelInfoPtr& picture);
    LevelProgressDataPtr MakeRecord(const LevelInfoPtr& picture, LevelProgressDataPtr stored);

    std::unordered_map<std::string, LevelProgressDataPtr> ImageProgressDatas;
};

} // namespace pelmora
