/*
 * Keeps the unlocks, energy payments and collection marks of the user-data document, and combines
 * them with the collection index to answer questions about collections. Reading goes through
 * UserData, which is an empty document until the real one is loaded. Writing goes through
 * ChangeUserData, whose callers pass a function that edits the document and returns whether to
 * save it. Until the document is there, these functions queue up, and one routine applies them in
 * order. Searches that need records or progress views from the index load them first and therefore
 * return tasks.
 */
#include "progress/ProgressManager.h"

#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/documents/BooksInfo.h"
#include "content/remote/RemoteConfigManager.h"
#include "progress/ApplicationData.h"
#include "progress/UserDataModel.h"
#include "progress/currency/EnergyController.h"
#include "progress/pictures/BooksProgressData.h"
#include "progress/pictures/LevelProgressData.h"

namespace pelmora
{

namespace
{

bool Holds(const std::vector<std::string>& keys, const std::string& key)
{
    return std::ranges::find(keys, key) != keys.end();
}

/// Returns whether the key is new.
bool AddOnce(std::vector<std::string>& keys, const std::string& key)
{
    if (Holds(keys, key))
        return false;
    keys.push_back(key);
    return true;
}

} // namespace

UserDataModel* ProgressManager::LoadedUserData()
{
    const auto catalogue = MainManager::DataManager();
    return catalogue ? catalogue->UserData().get() : nullptr;
}

const UserDataModel& ProgressManager::UserData()
{
    static const UserDataModel empty;
    const UserDataModel* loaded = LoadedUserData();
    return loaded ? *loaded : empty;
}

void ProgressManager::ChangeUserData(UserDataChange change)
{
    if (UserDataModel* userData = LoadedUserData())
    {
        // The document may be loaded while the routine has yet to resume. Applying the queue here
        // keeps the order: with A waiting and B arriving now, A runs before B, and the routine
        // later finds nothing left.
        ApplyWaitingChanges();
        if (change(*userData))
            MainManager::DataManager()->SaveUserData();
        return;
    }
    _waitingChanges.push_back(std::move(change));
    // Only the change that makes the queue non-empty starts the routine, so three early changes
    // share one wait and one save.
    if (_waitingChanges.size() == 1)
        _routines.StartRoutine(ApplyChangesOnceLoaded());
}

Routine ProgressManager::ApplyChangesOnceLoaded()
{
    co_await Until([] { return LoadedUserData() != nullptr; });
    ApplyWaitingChanges();
}

/// Always saves: a caller that meant to save by itself had no document to save.
void ProgressManager::ApplyWaitingChanges()
{
    // Reached with an empty queue when ChangeUserData was quicker than the routine, or on any
    // ordinary change; returning avoids a needless save.
    if (_waitingChanges.empty())
        return;
    // The queue is emptied first, so a change that itself calls ChangeUserData can't run the same
    // batch again.
    for (const UserDataChange& change : std::exchange(_waitingChanges, {}))
        change(*LoadedUserData());
    MainManager::DataManager()->SaveUserData();
}

void ProgressManager::UnlockLevel(const std::string& key, const std::string& source, bool saveData)
{
    // The time is taken at the call, not when the change is applied, so an unlock that had to wait
    // keeps its true moment and its place in the order.
    ChangeUserData([=, time = DateTime::UtcNow()](UserDataModel& userData) {
        // The insertion comes first in the expression, so the unlock is made even when saveData is
        // false; only the save is left out.
        return userData.UnlockedImages.emplace(key, source, time).second && saveData;
    });
}

bool ProgressManager::IsUnlockedLevel(const std::string& key) const
{
    return UserData().UnlockedImages.contains(key);
}

LevelInfoList ProgressManager::GetUnlockedBonusImages() const
{
    const auto& unlocks = UserData().UnlockedImages;
    Pictures pictures;
    for (const auto& [key, unlock] : unlocks)
    {
        // A key that neither index knows is left out of the result but stays in the document.
        if (LevelInfoPtr picture = GetLevelInfo(key))
            pictures.push_back(std::move(picture));
    }
    // Sorts by the unlock time, the second half of the stored pair. Being stable, it leaves
    // pictures with equal times in the order of the document.
    std::ranges::stable_sort(pictures, {},
                             [&](const LevelInfoPtr& picture) { return unlocks.at(picture->Key()).second; });
    return pictures;
}

void ProgressManager::UnlockLevelEnergy(const std::string& key)
{
    // While energy is switched off every picture passes as paid, so nothing is recorded, and such
    // a picture is not marked as paid once energy is on.
    if (!IsUnlockedLevelEnergy(key))
        ChangeUserData([key](UserDataModel& userData) { return AddOnce(userData.EnergyUnlockedLevels, key); });
}

bool ProgressManager::IsUnlockedLevelEnergy(const std::string& key) const
{
    const Ref<EnergyController> energy = EnergyController::Instance();
    return !energy || !energy->IsEnabled() || Holds(UserData().EnergyUnlockedLevels, key);
}

void ProgressManager::ResetLevelLoseCount(const LevelInfoPtr& picture)
{
    if (!picture)
        return;
    ChangeUserData([key = picture->Key()](UserDataModel& userData) {
        userData.GetLevelProgress(key).LoseCount = 0;
        return true;
    });
}

void ProgressManager::UnlockBook(const std::string& key)
{
    // In the same way, no unlock is stored while the remote switch makes every collection count as
    // unlocked.
    if (!IsUnlockedBook(key))
        ChangeUserData([key](UserDataModel& userData) { return AddOnce(userData.UnlockedBooks, key); });
}

bool ProgressManager::IsUnlockedBook(const std::string& key) const
{
    return RemoteConfigManager::GetBool(RemoteKey::disable_coins_levels) || Holds(UserData().UnlockedBooks, key);
}

void ProgressManager::CompleteBook(const std::string& key)
{
    // Repeating the call is harmless: AddOnce returns false for a known key, so nothing is saved.
    ChangeUserData([key](UserDataModel& userData) { return AddOnce(userData.CompletedBooks, key); });
}

bool ProgressManager::WasCompleteBook(const std::string& key) const
{
    return Holds(UserData().CompletedBooks, key);
}

bool ProgressManager::IsCompletedBook(const std::string& key) const
{
    const BookInfoPtr book = GetBookFromName(key);
    // Worked out from the present state of the pictures, so it can turn false after a reset, while
    // the mark read by WasCompleteBook stays.
    return book && _booksProgressData->IsBookFinished(*book);
}

BookInfoPtr ProgressManager::GetBookFromName(const std::string& key) const
{
    return _booksProgressData->FindBook(key);
}

BookInfoPtr ProgressManager::GetBookFromImageInfo(const LevelInfoPtr& picture) const
{
    return _booksProgressData->BookOf(picture);
}

std::vector<BookImageInfoPtr> ProgressManager::GetUnlockedBooksLevels() const
{
    std::vector<BookImageInfoPtr> pictures;
    // AddOnce appends, so the collections come in the order of their unlocking, the oldest first.
    // GetNotStartBookLevel relies on this.
    for (const std::string& key : UserData().UnlockedBooks)
    {
        if (const BookInfoPtr book = GetBookFromName(key))
            std::ranges::copy(BooksProgressData::PicturesOf(*book), std::back_inserter(pictures));
    }
    return pictures;
}

Task<BookImageInfoPtr> ProgressManager::GetNotStartBookLevel()
{
    // The collection that was played last comes first; after it, the search runs back from the newest unlock.
    std::vector<BookImageInfoPtr> unlocked = GetUnlockedBooksLevels();
    std::vector<BookImageInfoPtr> candidates;
    if (const BookInfoPtr last = GetBookFromImageInfo(GetBookLevelInfo(ApplicationData::LastSaveBookLevel())))
        std::ranges::copy_if(unlocked, std::back_inserter(candidates),
                             [&](const LevelInfoPtr& picture) { return GetBookFromImageInfo(picture) == last; });
    // Turns round the pictures within each collection too: A1 A2 B1 B2 becomes B2 B1 A2 A1. If A
    // was played last, the candidates are A1 A2 B2 B1 A2 A1. A lone collection keeps its own
    // order.
    if (UserData().UnlockedBooks.size() > 1)
        std::ranges::reverse(unlocked);
    // Pictures of the last played collection appear twice, which doesn't alter the result, since
    // the search stops at the first match.
    std::ranges::copy(unlocked, std::back_inserter(candidates));
    return FirstNeverPlayed(std::move(candidates));
}

Task<BookImageInfoPtr> ProgressManager::FirstNeverPlayed(std::vector<BookImageInfoPtr> pictures)
{
    for (const BookImageInfoPtr& picture : pictures)
    {
        // Records are loaded one after another, so none is loaded beyond the first match.
        const auto loading = GetBookImageProgressData(picture->Key());
        const LevelProgressDataPtr record = co_await loading;
        // WasFinished is tested as well, so a picture that was finished once is not offered even
        // if its record no longer counts as finished.
        if (record && !record->Started && !record->Finished && !record->WasFinished)
            co_return picture;
    }
    co_return nullptr;
}

std::vector<BookImageInfoPtr> ProgressManager::GetOpenRewardLevel() const
{
    return _booksProgressData->GetOpenRewardLevels();
}

std::vector<BookInfoPtr> ProgressManager::GetFinishedBooks() const
{
    return _booksProgressData->GetFinishedBooks();
}

Task<BookProgressData> ProgressManager::GetBookProgressDataAsync(BookInfoPtr book)
{
    return _booksProgressData->GetBookProgressData(std::move(book));
}

Task<ProgressManager::BookDates> ProgressManager::GetInProgressBooks(std::shared_ptr<BooksInfo> books)
{
    return FindBooks(std::move(books), [](const BookProgressData& view) {
        // With ten pictures, nine finished still counts as in progress; the tenth moves the
        // collection over to the finished ones.
        return view.Started() > 0 && view.Finished() < view.ImagesCount();
    });
}

Task<ProgressManager::BookDates> ProgressManager::GetFinishedBooksAsync(std::shared_ptr<BooksInfo> books)
{
    return FindBooks(std::move(books), [](const BookProgressData& view) {
        // Without the first test a collection with no pictures would count as finished, because 0
        // equals 0.
        return view.ImagesCount() > 0 && view.Finished() == view.ImagesCount();
    });
}

Task<ProgressManager::BookDates> ProgressManager::FindBooks(std::shared_ptr<BooksInfo> books,
                                                            bool (*matches)(const BookProgressData&))
{
    BookDates found;
    if (!books)
        co_return found;
    const auto loading = _booksProgressData->GetBooks(books->Books.Values());
    const std::vector<BookProgressData> views = co_await loading;
    for (const BookProgressData& view : views)
    {
        if (matches(view))
            found.emplace(view.BookInfo, view.DateChange());
    }
    co_return found;
}

} // namespace pelmora
