#pragma once

#include "progress/daily/DailyLibrary.h"
#include "progress/pictures/ProgressIndex.h"

#include <unordered_set>

namespace pelmora
{

/// The containers of the library's index, built from values alone, so that a worker can build them.
struct LibraryBuild
{
    ProgressIndex::PictureMap pictures;
    ProgressIndex::PictureSet mainList;
    ProgressIndex::PictureSet bonusList;
    /// The main list's pictures that are marked new, in its order. A picture's mark is set before its library is
    /// built and never changes after.
    LevelInfoList newPictures;
    /// Whether a daily picture is finished is asked only when the calendar is read.
    DailyLibrary daily;
};

/// What a build reads besides the pictures. Read on the main thread.
struct LibraryBuildInputs
{
    static LibraryBuildInputs Read();

    /// The pictures of the days that have not opened yet.
    std::unordered_set<std::string> closedKeys;
    /// The pre-ordered keys, when their pictures can be played before the catalogue lists them.
    std::vector<std::string> placeholders;
};

/// The index of every picture that is not in a collection. It sorts them into the main list, the bonus list and the
/// daily calendar, and chooses which to offer next.
class LibraryProgressData : public ProgressIndex
{
public:
    /// On any thread. The pictures must not change meanwhile.
    static LibraryBuild Build(const LevelInfoList& pictures, const LibraryBuildInputs& inputs);

    /// Rebuilds everything but the cached records.
    void UpdateLibrary(const LevelInfoList& pictures);
    /// The same with a finished build: takes its containers, and reads which pictures are started or finished as
    /// the files stand now. The old containers are freed on a worker.
    void Adopt(LibraryBuild built);

    /// Every picture of the last update, and the placeholders of the pictures still to come.
    const PictureMap& LevelInfos() const { return _pictures; }
    /// In the library's order, without bonus and daily pictures and those whose day has not come.
    const PictureSet& LevelInfosList() const { return _mainList; }
    const PictureSet& LevelInfosBonusList() const { return _bonusList; }
    const PictureSet& LevelInfosInProgressList() const { return _inProgress; }
    const PictureSet& LevelInfosFinishedList() const { return _finished; }
    /// Null before the first update.
    pelmora::DailyLibrary* DailyLibrary() const { return _dailyLibrary.get(); }

    /// The keys of the new pictures that the player has never played.
    std::vector<std::string> GetNewImagesList() const;
    /// The keys of the pictures that lead the library.
    static HashList<std::string> GetPreOrderList();

    /// A picture is in every category whose key is part of the name of its own.
    static bool IsInCategory(const LevelInfo& picture, const std::string& categoryKey);
    static bool IsWholeLibrary(const std::string& categoryKey);

    /// Unfinished pictures: first the untouched ones after `current`, then any up to it, then the started ones after
    /// it.
    LevelInfoList GetNextImages(const LevelInfoPtr& current, int count, bool needRegularLevels) const;
    LevelInfoList GetNextCategoryImages(const std::string& categoryKey, const LevelInfoPtr& current, int count,
                                        bool needRegularLevels) const;
    /// An older rule, not in use: untouched pictures after `current`, then from the start, then the started ones.
    LevelInfoList GetNextImages2(const LevelInfoPtr& current, int count, bool needRegularLevels) const;
    LevelInfoList GetNextCategoryImages2(const std::string& categoryKey, const LevelInfoPtr& current, int count,
                                         bool needRegularLevels) const;

    /// For testing builds.
    void CompleteAllLevels();

protected:
    DateTime MarkerDate() const override { return DateTime::MinValue(); }

private:
    bool IsCandidate(const LevelInfoPtr& picture, const std::string& categoryKey) const;

    PictureSet _mainList;
    LevelInfoList _newPictures;
    PictureSet _bonusList;
    std::unique_ptr<pelmora::DailyLibrary> _dailyLibrary;
};

} // namespace pelmora
