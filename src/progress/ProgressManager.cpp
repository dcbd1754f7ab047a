/*
 * Answers questions about pictures by passing them to one of two indexes, one for the library and
 * one for collections, and adds change events, repeated writes and the count of finished levels. A
 * save loads the picture's record, refreshes the index's lists, queues the write and raises that
 * index's event once no other save of the same picture is on its way. A write that fails is noted
 * and made again when the stage is left. Where records are written on their own or again,
 * preferences and unsaved user data go first within the same step. Resets and the migration of old
 * progress build on the same save path.
 */
#include "progress/ProgressManager.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/GameConfig.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Stage.h"
#include "foundation/files/LoadingBinary.h"
#include "progress/UnlockSource.h"
#include "progress/pictures/BooksProgressData.h"
#include "progress/pictures/LevelProgressData.h"
#include "progress/pictures/LibraryProgressData.h"
#include "progress/pictures/ProgressFiles.h"

namespace pelmora
{

namespace
{

using GameType = IGameplay::GameType;

/// Older versions kept their saves here.
constexpr char LegacyFolder[] = "Saves";
constexpr char TotalCompletedLevelsKey[] = "total_completed_level";

} // namespace

Task<std::shared_ptr<ProgressManager>> ProgressManager::CreateProgressManager()
{
    // Nothing in this coroutine is awaited, so it runs to its end within the call and the caller
    // can take the result at once.
    LoadingBinary::CreateDirectory(ProgressFiles::PROGRESS_FOLDER);
    LoadingBinary::CreateDirectory(LegacyFolder);
    co_return std::make_shared<ProgressManager>();
}

ProgressManager::ProgressManager()
    : _progressData(std::make_unique<LibraryProgressData>()), _booksProgressData(std::make_unique<BooksProgressData>())
{}

// Defined here, where both index classes are complete: the header only declares them, and a
// unique_ptr can't destroy an incomplete type.
ProgressManager::~ProgressManager() = default;

void ProgressManager::UpdateLibrary(const Pictures& pictures)
{
    _progressData->UpdateLibrary(pictures);
    OnModified.Raise();
}

void ProgressManager::UpdateLibrary(LibraryBuild built)
{
    // The build is handed over and used up. Listeners are told only afterwards, so what they read
    // in their handlers already comes from the new index.
    _progressData->Adopt(std::move(built));
    OnModified.Raise();
}

void ProgressManager::UpdateBooks(const std::shared_ptr<BooksInfo>& books)
{
    _booksProgressData->UpdateBooks(books);
    OnBooksModified.Raise();
}

void ProgressManager::RemoveProgressFromLibrary(const LevelInfoPtr& picture)
{
    _progressData->RemoveFromLists(picture);
    OnModified.Raise();
}

ProgressIndex& ProgressManager::IndexFor(const LevelInfoPtr& picture) const
{
    // A null picture falls through to the library, so there is an index to return in every case.
    // Callers that go on to read the key still have to test the picture themselves, as the save
    // methods do.
    if (picture && picture->FromBook())
        return *_booksProgressData;
    return *_progressData;
}

LevelInfoPtr ProgressManager::GetLevelInfo(const std::string& key) const
{
    const LevelInfoPtr picture = GetBookLevelInfo(key);
    return picture ? picture : GetLevelFromMainList(key);
}

LevelInfoPtr ProgressManager::GetLevelFromMainList(const std::string& key) const
{
    return _progressData->Find(key);
}

LevelInfoPtr ProgressManager::GetBookLevelInfo(const std::string& key) const
{
    return _booksProgressData->Find(key);
}

bool ProgressManager::IsImageContains(const std::string& key) const
{
    return GetLevelFromMainList(key) != nullptr;
}

const ProgressManager::PictureSet& ProgressManager::GetAllImages() const
{
    return _progressData->LevelInfosList();
}

const ProgressManager::PictureSet& ProgressManager::GetAllBonusImages() const
{
    return _progressData->LevelInfosBonusList();
}

const ProgressManager::PictureSet& ProgressManager::GetFinishedImages() const
{
    return _progressData->LevelInfosFinishedList();
}

const ProgressManager::PictureSet& ProgressManager::GetInProgressImages() const
{
    return _progressData->LevelInfosInProgressList();
}

const ProgressManager::PictureSet& ProgressManager::GetInProgressBookImages() const
{
    return _booksProgressData->ImageInfosInProgressList();
}

const ProgressManager::PictureSet& ProgressManager::GetFinishedBookLevel() const
{
    return _booksProgressData->ImageInfosFinishedList();
}

std::vector<std::string> ProgressManager::GetNewImagesList() const
{
    return _progressData->GetNewImagesList();
}

HashList<std::string> ProgressManager::GetPreOrderList() const
{
    return LibraryProgressData::GetPreOrderList();
}

DailyLibrary* ProgressManager::GetDailyLibrary() const
{
    return _progressData->DailyLibrary();
}

int ProgressManager::GetLevelNumber(DateTime date, const LevelInfoPtr& picture) const
{
    DailyLibrary* calendar = GetDailyLibrary();
    // Before the first library update there is no calendar, and 0 stands for "no number".
    return calendar ? calendar->GetLevelNumber(date, picture) : 0;
}

LevelInfoList ProgressManager::GetNextImages(const LevelInfoPtr& current, int count) const
{
    if (current && current->FromBook())
        return _booksProgressData->GetNextImages(current, count);
    return _progressData->GetNextImages(current, count, false);
}

LevelInfoList ProgressManager::GetNextImagesFromCategory(const std::string& categoryKey, const LevelInfoPtr& current,
                                                         int count, bool needRegularLevels) const
{
    // Goes to the library even if the current picture is from a collection, unlike GetNextImages,
    // which stays with the index that the current picture belongs to.
    return _progressData->GetNextCategoryImages(categoryKey, current, count, needRegularLevels);
}

LevelInfoPtr ProgressManager::GetNearestRegularLevel(const LevelInfoPtr& current, const std::string& categoryKey) const
{
    const Pictures next = GetNextImagesFromCategory(categoryKey, current, 1, true);
    return next.empty() ? nullptr : next.front();
}

LevelInfoList ProgressManager::GetImagesFromCategory(const std::string& categoryKey) const
{
    // Has to come before the filter below: earned bonus pictures are worked out from unlocks and
    // open rewards, not picked out of the main list.
    if (categoryKey == GameConstants::BonusCategoryName)
        return GetEarnedBonusImages();
    // ToList gives a list of our own, so erasing from it leaves the index's list as it was.
    Pictures pictures = GetAllImages().ToList();
    if (!LibraryProgressData::IsWholeLibrary(categoryKey))
        std::erase_if(pictures, [&](const LevelInfoPtr& picture) {
            return !LibraryProgressData::IsInCategory(*picture, categoryKey);
        });
    return pictures;
}

LevelInfoList ProgressManager::GetEarnedBonusImages() const
{
    PictureSet earned;
    for (const LevelInfoPtr& picture : GetUnlockedBonusImages())
    {
        // Despite its name, GetUnlockedBonusImages returns unlocked pictures of every kind,
        // premium ones included, so the type is tested here.
        if (picture->GameType() == GameType::BONUS)
            earned.Add(picture);
    }
    for (const BookImageInfoPtr& reward : GetOpenRewardLevel())
        earned.Add(reward);
    return earned.ToList();
}

LevelInfoList ProgressManager::GetNotCompletedImagesFromCategory(const std::string& categoryKey) const
{
    Pictures pictures = GetAllImages().ToList();
    std::erase_if(pictures, [&](const LevelInfoPtr& picture) {
        return !LibraryProgressData::IsInCategory(*picture, categoryKey) || IsImageFinished(picture);
    });
    return pictures;
}

bool ProgressManager::IsStarted(const LevelInfoPtr& picture) const
{
    return IndexFor(picture).IsInProgress(picture);
}

bool ProgressManager::IsImageFinished(const LevelInfoPtr& picture) const
{
    return IndexFor(picture).IsFinished(picture);
}

bool ProgressManager::IsNotStarted(const LevelInfoPtr& picture) const
{
    return !_progressData->IsInProgress(picture) && !_progressData->IsFinished(picture);
}

bool ProgressManager::IsBookImageFinished(const LevelInfoPtr& picture) const
{
    return _booksProgressData->IsFinished(picture);
}

bool ProgressManager::IsBookImageStarted(const LevelInfoPtr& picture) const
{
    return _booksProgressData->IsInProgress(picture);
}

Task<LevelProgressDataPtr> ProgressManager::GetImageProgressDataAsync(const std::string& key)
{
    return _progressData->LoadImageProgressDataAsync(key);
}

Task<LevelProgressDataPtr> ProgressManager::GetBookImageProgressData(const std::string& key)
{
    return _booksProgressData->LoadImageProgressDataAsync(key);
}

LevelProgressDataPtr ProgressManager::GetImageProgressData(const LevelInfoPtr& picture) const
{
    return picture ? _progressData->GetProgressData(picture->Key()) : nullptr;
}

LevelProgressDataPtr ProgressManager::GetBookProgressData(const LevelInfoPtr& picture) const
{
    return picture ? _booksProgressData->GetProgressData(picture->Key()) : nullptr;
}

void ProgressManager::UpdateProgressAndSave(const LevelInfoPtr& picture)
{
    // The task is dropped on purpose of the design: the save carries on by itself, and its end is
    // known from the event.
    if (picture)
        Save(IndexFor(picture), picture->Key());
}

void ProgressManager::UpdateProgress(const LevelInfoPtr& picture)
{
    if (picture)
        IndexFor(picture).UpdateLists(picture->Key());
}

void ProgressManager::UpdateImageProgressAndSave(const LevelInfoPtr& picture)
{
    UpdateProgressAndSave(picture);
}

void ProgressManager::UpdateBookImageProgressAndSave(const LevelInfoPtr& picture)
{
    // Uses the collection index without asking the picture, whereas UpdateProgressAndSave lets
    // IndexFor choose.
    if (picture)
        Save(*_booksProgressData, picture->Key());
}

/// A record that has been changed is a cached one, so its write is queued before this returns and no quit can lose it.
Task<> ProgressManager::Save(ProgressIndex& index, std::string key)
{
    // Loading may suspend, and the caller may be gone by the time it resumes. That is why the key
    // is a parameter by value; the index is owned by this manager.
    const auto loading = index.LoadImageProgressDataAsync(key);
    const LevelProgressDataPtr record = co_await loading;
    if (!record)
        co_return;
    // The lists change before the write starts, so questions asked while it is running already get
    // the new state.
    index.UpdateLists(key);

    // Counts the saves of this picture that are under way. Two quick saves take the count to 2;
    // the first to end lowers it to 1 and leaves, the second reaches 0 and raises a single event
    // for both. The iterator may be held across the await because other insertions and erasures in
    // a std::map don't invalidate it, and only the save that reaches 0 erases this entry.
    const auto running = _saving.try_emplace({&index, key}).first;
    ++running->second;
    const Task<bool> writing = index.UpdateProgressInFile(record);
    NoteWritten(index, key, co_await writing);
    if (--running->second > 0)
        co_return;
    // Erased before the event is raised, so a listener that saves the same picture again starts a
    // new count. The event comes whatever the result of the write, as the lists in memory have
    // changed either way.
    _saving.erase(running);
    (&index == _progressData.get() ? OnModified : OnBooksModified).Raise();
}

/// A record whose write failed, on a full disk say, is written again when the game goes to the background or quits,
/// unless a later write of it has succeeded by then. Writes end in their order.
void ProgressManager::NoteWritten(ProgressIndex& index, const std::string& key, bool written)
{
    if (written)
    {
        _unwritten.erase({&index, key});
        return;
    }
    // A set, so a picture that fails several times is still written again only once.
    _unwritten.emplace(&index, key);
    // The flag is never cleared, so the handler is registered once at most, however many writes
    // fail.
    if (std::exchange(_isWaitingToSaveAgain, true))
        return;
    Stage::Current().WhenLeaving(this, &ProgressManager::SaveUnwritten);
}

// The set is emptied before the loop walks it, because a save that fails again puts its key back
// into _unwritten, which must not change during the walk.
void ProgressManager::SaveUnwritten()
{
    // A named local, so that the step lasts until the function returns and covers the prizes as
    // well as every record queued below.
    const Files::OneStep together;
    SaveOwedPrizes();
    // A cached record's write is queued at once, so this holds on a quit too.
    for (const auto& [index, key] : std::exchange(_unwritten, {}))
        Save(*index, key);
}

/// Within a step, ahead of a record: a finish may have failed together with its prizes, as it does at the end of a
/// level, and must not be stored without them later.
void ProgressManager::SaveOwedPrizes()
{
    Preferences::Save();
    if (const auto catalogue = MainManager::DataManager())
        catalogue->SaveUserDataIfUnsaved();
}

void ProgressManager::UpdateProgressInFile(const LevelProgressDataPtr& record)
{
    if (!record)
        return;
    const Files::OneStep together;
    SaveOwedPrizes();
    // A reset may have replaced the caller's record, and writing that one would bring the old attempt back.
    const LevelProgressDataPtr inLibrary = _progressData->GetProgressData(record->Key);
    const LevelProgressDataPtr inBooks = _booksProgressData->GetProgressData(record->Key);
    // The caller gives only a record, so its index is found by key. The collections get it if the
    // record is their cached one, or if they alone have one cached under that key. Otherwise the
    // library writes its own cached record, and the caller's only when neither index has one.
    if (inBooks && (inBooks == record || !inLibrary))
        _booksProgressData->UpdateProgressInFile(inBooks);
    else
        _progressData->UpdateProgressInFile(inLibrary ? inLibrary : record);
}

void ProgressManager::DeleteImageProgress(const LevelInfoPtr& picture)
{
    Reset(*_progressData, picture);
}

void ProgressManager::DeleteBookImageProgress(const LevelInfoPtr& picture)
{
    Reset(*_booksProgressData, picture);
}

void ProgressManager::Reset(ProgressIndex& index, const LevelInfoPtr& picture)
{
    if (!picture || !index.Find(picture->Key()))
        return;
    // The deletion must come first: the save then loads, lists and writes the fresh record instead
    // of the old attempt.
    index.DeleteImageProgressData(picture->Key());
    Save(index, picture->Key());
}

int ProgressManager::TotalFinishedLevels() const
{
    // The first call counts the finished pictures and stores the result; from then on the stored
    // number alone is used, so resetting a picture doesn't lower it. With 12 finished in the
    // library, the tutorial among them, and 3 in collections, it stores 11 + 3 = 14.
    if (!Preferences::HasKey(TotalCompletedLevelsKey))
    {
        const std::string& tutorial = MainManager::GameConfig()->FirstImageAfterGdpr;
        const auto inLibrary = std::ranges::count_if(
            GetFinishedImages(), [&](const LevelInfoPtr& picture) { return picture->Key() != tutorial; });
        Preferences::SetInt(TotalCompletedLevelsKey, static_cast<int>(inLibrary) + GetFinishedBookLevel().Count());
    }
    return Preferences::GetInt(TotalCompletedLevelsKey);
}

void ProgressManager::SetTotalFinishedLevels(int total)
{
    // Setting the total before it was ever read creates the key, so the count from the lists is
    // then never made.
    Preferences::SetInt(TotalCompletedLevelsKey, total);
}

void ProgressManager::Clear()
{
    // The stored total and the user data are not touched here. CreateProgressManager makes both
    // folders again.
    LoadingBinary::DeleteDirectory(ProgressFiles::PROGRESS_FOLDER);
    LoadingBinary::DeleteDirectory(LegacyFolder);
}

void ProgressManager::UpdateProgressForOldUsers()
{
    // Works on the registered manager, which must exist by now.
    MainManager::ProgressManager()->MigrateOldProgress();
}

/// Timed pictures used to keep their progress, and premium ones used to be free.
void ProgressManager::MigrateOldProgress()
{
    // A copy, because each reset in the loop below changes the in-progress list itself.
    Pictures played = GetInProgressImages().ToList();
    for (const LevelInfoPtr& picture : played)
    {
        if (picture->GameType() == GameType::TIME)
            DeleteImageProgress(picture);
    }

    // Premium pictures count as played whether they are in progress or finished, so the finished
    // ones join the list only now, after the timed resets, which must leave them alone.
    std::ranges::copy(GetFinishedImages(), std::back_inserter(played));
    for (const LevelInfoPtr& picture : played)
    {
        // Passing false holds back the save for each unlock; the change after the loop makes one
        // save for them all.
        if (picture->GameType() == GameType::PREMIUM)
            UnlockLevel(picture->Key(), UnlockSource::OldPlayers, false);
    }
    // Changes nothing and returns true just to have the document saved. If it isn't loaded yet,
    // this waits in line behind the unlocks.
    ChangeUserData([](UserDataModel&) { return true; });
}

void ProgressManager::CompleteAllLevels()
{
    _progressData->CompleteAllLevels();
    OnModified.Raise();
}

void ProgressManager::CompleteLevel(const std::string& key, bool isBook)
{
    if (isBook)
        _booksProgressData->CompleteLevel(key);
    else
        _progressData->CompleteLevel(key);
    (isBook ? OnBooksModified : OnModified).Raise();
}

void ProgressManager::CompleteBookDev(const std::string& key)
{
    _booksProgressData->CompleteBook(key);
    OnBooksModified.Raise();
}

} // namespace pelmora
