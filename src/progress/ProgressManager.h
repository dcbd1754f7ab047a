#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "foundation/collections/HashList.h"
#include "progress/pictures/BookProgressData.h"

#include <set>

namespace pelmora
{

class BooksProgressData;
class DailyLibrary;
class LibraryProgressData;
struct LibraryBuild;
class ProgressIndex;
class UserDataModel;

/// Answers every question about what the player has played, unlocked and collected, and makes every change to it.
/// Collection pictures are kept by the collection index and all others by the library index; unlocks and event items
/// are kept in the user-data document. A null picture counts as one that is not known.
class ProgressManager : public virtual Object
{
public:
    using Pictures = std::vector<LevelInfoPtr>;
    /// An index's own list, which changes with the index: copy it to keep it across a save or a rebuild.
    using PictureSet = HashList<LevelInfoPtr>;
    using BookDates = OrderedMap<BookInfoPtr, DateTime>;

    /// Library progress has changed.
    Event<> OnModified;
    /// Collection progress has changed.
    Event<> OnBooksModified;

    /// The task is done on return.
    static Task<std::shared_ptr<ProgressManager>> CreateProgressManager();
    ProgressManager();
    ~ProgressManager() override;

    bool Ready() const { return true; }
    void UpdateLibrary(const Pictures& pictures);
    /// The same with an index that a worker has built.
    void UpdateLibrary(LibraryBuild built);
    /// Leaves the document's collections sorted by priority.
    void UpdateBooks(const std::shared_ptr<BooksInfo>& books);
    /// Takes the picture off the in-progress and finished lists; its files stay.
    void RemoveProgressFromLibrary(const LevelInfoPtr& picture);
    /// The library's order reaches the index with the next `UpdateLibrary`, so there is nothing to do.
    void ReorderLibrary() {}

    // Finding pictures. Null when there is none.

    /// Among the collections first, then in the library.
    LevelInfoPtr GetLevelInfo(const std::string& key) const;
    LevelInfoPtr GetLevelFromMainList(const std::string& key) const;
    LevelInfoPtr GetBookLevelInfo(const std::string& key) const;
    bool IsImageContains(const std::string& key) const;

    const PictureSet& GetAllImages() const;
    const PictureSet& GetAllBonusImages() const;
    const PictureSet& GetFinishedImages() const;
    const PictureSet& GetInProgressImages() const;
    const PictureSet& GetInProgressBookImages() const;
    const PictureSet& GetFinishedBookLevel() const;
    std::vector<std::string> GetNewImagesList() const;
    HashList<std::string> GetPreOrderList() const;
    /// Null before the first `UpdateLibrary`; the same object from then on.
    DailyLibrary* GetDailyLibrary() const;
    int GetLevelNumber(DateTime date, const LevelInfoPtr& picture) const;

    Pictures GetNextImages(const LevelInfoPtr& current, int count) const;
    Pictures GetNextImagesFromCategory(const std::string& categoryKey, const LevelInfoPtr& current, int count,
                                       bool needRegularLevels) const;
    LevelInfoPtr GetNearestRegularLevel(const LevelInfoPtr& current, const std::string& categoryKey) const;
    /// "All" or no key gives the whole main list, "Bonus" the bonus pictures that the player has earned.
    Pictures GetImagesFromCategory(const std::string& categoryKey) const;
    Pictures GetNotCompletedImagesFromCategory(const std::string& categoryKey) const;

    // The state of one picture.

    bool IsStarted(const LevelInfoPtr& picture) const;
    bool IsImageFinished(const LevelInfoPtr& picture) const;
    /// Asks the library only.
    bool IsNotStarted(const LevelInfoPtr& picture) const;
    bool IsBookImageFinished(const LevelInfoPtr& picture) const;
    bool IsBookImageStarted(const LevelInfoPtr& picture) const;

    /// A library picture's record, loaded or made on first use; null for an unknown key.
    Task<LevelProgressDataPtr> GetImageProgressDataAsync(const std::string& key);
    /// The same for a collection picture.
    Task<LevelProgressDataPtr> GetBookImageProgressData(const std::string& key);
    /// Null unless it has been loaded.
    LevelProgressDataPtr GetImageProgressData(const LevelInfoPtr& picture) const;
    LevelProgressDataPtr GetBookProgressData(const LevelInfoPtr& picture) const;

    // Saving and resetting. The lists change and the write is queued at once; the event follows when it is on disk.

    void UpdateProgressAndSave(const LevelInfoPtr& picture);
    /// Only the lists: the write is left to a later save.
    void UpdateProgress(const LevelInfoPtr& picture);
    void UpdateImageProgressAndSave(const LevelInfoPtr& picture);
    void UpdateBookImageProgressAndSave(const LevelInfoPtr& picture);
    /// Only writes: no list changes and no event follows.
    void UpdateProgressInFile(const LevelProgressDataPtr& record);
    /// Gives the picture a fresh record for a replay.
    void DeleteImageProgress(const LevelInfoPtr& picture);
    void DeleteBookImageProgress(const LevelInfoPtr& picture);

    int TotalFinishedLevels() const;
    void SetTotalFinishedLevels(int total);

    /// Deletes every progress file. What is in memory stays, since the app quits afterwards.
    static void Clear();
    /// Migrates what older versions have stored.
    static void UpdateProgressForOldUsers();

    // Unlocks. A change that comes before the user data is loaded is made, and saved, as soon as it is.

    /// A picture that is unlocked already keeps its first source and time.
    void UnlockLevel(const std::string& key, const std::string& source, bool saveData = true);
    bool IsUnlockedLevel(const std::string& key) const;
    /// Every known picture that is unlocked, of whatever kind, the earliest first.
    Pictures GetUnlockedBonusImages() const;
    void UnlockLevelEnergy(const std::string& key);
    /// Whether the picture's energy price is paid; always so while energy is switched off.
    bool IsUnlockedLevelEnergy(const std::string& key) const;
    void ResetLevelLoseCount(const LevelInfoPtr& picture);

    // Collections.

    void UnlockBook(const std::string& key);
    bool IsUnlockedBook(const std::string& key) const;
    /// Records that the collection's reward has been granted.
    void CompleteBook(const std::string& key);
    bool WasCompleteBook(const std::string& key) const;
    /// Whether all of its pictures, rewards aside, are finished now.
    bool IsCompletedBook(const std::string& key) const;
    BookInfoPtr GetBookFromName(const std::string& key) const;
    BookInfoPtr GetBookFromImageInfo(const LevelInfoPtr& picture) const;
    std::vector<BookImageInfoPtr> GetUnlockedBooksLevels() const;
    /// The picture to offer when inviting the player back to a collection, or null.
    Task<BookImageInfoPtr> GetNotStartBookLevel();
    std::vector<BookImageInfoPtr> GetOpenRewardLevel() const;
    std::vector<BookInfoPtr> GetFinishedBooks() const;
    Task<BookProgressData> GetBookProgressDataAsync(BookInfoPtr book);
    /// Each with the time of its latest change.
    Task<BookDates> GetInProgressBooks(std::shared_ptr<BooksInfo> books);
    Task<BookDates> GetFinishedBooksAsync(std::shared_ptr<BooksInfo> books);

    // Timed events.

    /// The key of the item that a picture hides.
    static std::string EventItemKey(const std::string& levelKey) { return "event_" + levelKey; }
    void CollectEventItem(const std::string& eventKey, const std::string& levelKey, DateTime collectTime,
                          bool autoSave = true);
    /// Whether the event has items and every one of them is collected.
    bool IsCompletedEvent(const std::string& eventKey) const;
    int GetCompletedEventsCount() const;
    int GetCollectedItemsCount(const std::string& eventKey) const;
    /// The first event that has the item.
    std::optional<std::string> GetEventKey(const std::string& itemKey) const;
    bool IsCollectedEventItem(const std::string& eventKey, const std::string& itemKey) const;
    bool IsCollectedEventItem(const std::string& itemKey) const;
    /// The caller saves the user data.
    void UnlockEventItem(const std::string& itemKey);
    bool IsUnlockedEventItem(const std::string& itemKey) const;

    // For testing builds.

    void CompleteAllLevels();
    void CompleteLevel(const std::string& key, bool isBook);
    void CompleteBookDev(const std::string& key);

private:
    /// Returns whether the document has to be saved.
    using UserDataChange = std::function<bool(UserDataModel&)>;

    ProgressIndex& IndexFor(const LevelInfoPtr& picture) const;
    Task<> Save(ProgressIndex& index, std::string key);
    void NoteWritten(ProgressIndex& index, const std::string& key, bool written);
    void SaveUnwritten();
    static void SaveOwedPrizes();
    void Reset(ProgressIndex& index, const LevelInfoPtr& picture);
    void MigrateOldProgress();
    Pictures GetEarnedBonusImages() const;
    Task<BookImageInfoPtr> FirstNeverPlayed(std::vector<BookImageInfoPtr> pictures);
    Task<BookDates> FindBooks(std::shared_ptr<BooksInfo> books, bool (*matches)(const BookProgressData&));

    /// Null until the catalogue service has loaded it.
    static UserDataModel* LoadedUserData();
    /// For reading: an empty document until then.
    static const UserDataModel& UserData();
    void ChangeUserData(UserDataChange change);
    Routine ApplyChangesOnceLoaded();
    void ApplyWaitingChanges();

    std::unique_ptr<LibraryProgressData> _progressData;
    std::unique_ptr<BooksProgressData> _booksProgressData;
    /// How many saves of each picture are on their way to the disk.
    std::map<std::pair<const ProgressIndex*, std::string>, int> _saving;
    /// The pictures whose latest write failed.
    std::set<std::pair<ProgressIndex*, std::string>> _unwritten;
    bool _isWaitingToSaveAgain = false;
    std::vector<UserDataChange> _waitingChanges;
    RoutineRunner _routines;
};

} // namespace pelmora
