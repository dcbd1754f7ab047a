/*
 * Runs the screen of one collection from opening to closing. Initialize remembers the collection,
 * fills the header and starts RefreshLibrary, which shows the grid at once and the progress when
 * it has loaded. `_bookInfo` ties these together: a refresh stops when it is null, and a late
 * result is dropped when it has changed.
 */
#include "windows/collections/BookWindow.h"

#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/documents/BookInfo.h"
#include "content/remote/RemoteConfigManager.h"
#include "menu/access/PictureAccess.h"
#include "progress/ApplicationData.h"
#include "progress/ProgressManager.h"
#include "progress/UserDataModel.h"
#include "progress/pictures/BookProgressData.h"
#include "progress/views/CurrencyItemPanel.h"
#include "ui/cells/PreviewLoader.h"
#include "ui/kit/Words.h"
#include "ui/lists/DynamicLibrary.h"
#include "windows/collections/CollectionPieces.h"

#include <algorithm>

namespace pelmora
{

namespace
{

/// A collection that is opened while they are free stays the player's when they cost coins again.
void KeepIfFree(const std::string& key)
{
    const auto& userData = MainManager::DataManager()->UserData();
    if (!userData || !RemoteConfigManager::GetBool(RemoteKey::disable_coins_levels))
        return;
    // Added once at most, so later openings neither repeat the key nor save again.
    if (std::ranges::find(userData->UnlockedBooks, key) != userData->UnlockedBooks.end())
        return;
    userData->UnlockedBooks.push_back(key);
    MainManager::DataManager()->SaveUserData();
}

/// Where the grid opens: at the picture played last, or at the top once all are finished.
std::string StartKey(const LevelInfoList& pictures)
{
    const bool allFinished = std::ranges::all_of(pictures, [](const LevelInfoPtr& picture) {
        return MainManager::ProgressManager()->IsBookImageFinished(picture);
    });
    return allFinished ? std::string() : ApplicationData::LastOpenedBookLevel();
}

} // namespace

void BookWindow::Initialize(BookInfoPtr bookInfo)
{
    _bookInfo = std::move(bookInfo);
    const std::string& key = _bookInfo->Key();
    ApplicationData::SetLastOpenedBook(key);
    _topPanel->SetActive(true);
    _energyPanel->OnActivate();
    _livesPanel->OnActivate();
    KeepIfFree(key);

    _preview->Load(PreviewLoader::Kind::Book, key);
    kit::SetWords(*_titleText, kit::Raw(_bookInfo->Title()));
    _giftObject->SetActive(!MainManager::ProgressManager()->WasCompleteBook(key));
    RefreshLibrary();
}

Task<> BookWindow::RefreshLibrary()
{
    const BookInfoPtr book = _bookInfo;
    if (!book)
        co_return;

    LevelInfoList pictures;
    for (const auto& [key, picture] : book->Images)
        pictures.push_back(picture);
    _dynamicLibrary->Initialize(pictures, Guard(this, &BookWindow::OnElementClicked), StartKey(pictures));

    auto loading = MainManager::ProgressManager()->GetBookProgressDataAsync(book);
    const BookProgressData progress = co_await loading;
    // During the wait the window may have closed or moved on to another collection, whose header
    // must not get this one's numbers.
    if (book != _bookInfo)
        co_return;

    // At 12 of 12 the word for completed replaces the count; at 11 of 12 the count stays. The
    // meter is filled either way.
    const bool completed = progress.Finished() >= progress.ImagesCount();
    _completedText->SetActive(completed);
    _progressText->GetNode().SetActive(!completed);
    CollectionPieces::ShowProgress(progress, *_progressText, *_progressBar);
}

void BookWindow::OnElementClicked(LevelInfoPtr picture)
{
    // Energy comes after the connection check and the question about a restart, so that a start
    // given up there costs nothing. OnChanged redraws the one cell and not the grid.
    PictureAccess(this, picture)
        .WithTopPanel(_topPanel)
        .OnChanged([this, picture] { _dynamicLibrary->UpdateView(picture); })
        .CheckConnection()
        .ConfirmRestart()
        .PayEnergy()
        .CheckLives()
        .Launch(CollectionPieces::Placement)
        .Run();
}

void BookWindow::OnBack()
{
    // Cleared here and not in OnHidden, so a window that hides without going back leaves its
    // collection remembered.
    ApplicationData::SetLastOpenedBook({});
    BaseWindow::OnBack();
}

void BookWindow::OnHidden()
{
    _preview->Release();
    _dynamicLibrary->Deactivate();
    _energyPanel->OnDeactivate();
    _livesPanel->OnDeactivate();
    // Clearing this also makes a progress request still under way drop its result.
    _bookInfo = nullptr;
}

} // namespace pelmora
