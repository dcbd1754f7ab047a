/*
 * Shows the cover and progress of one started collection and offers to go on with its picture.
 * Play pays energy, checks lives and launches; going back closes the window and then shows an
 * event reward, if one is pending. `_bookImageInfo` is the state they share, and OnHidden clears
 * it so that late taps and late progress do nothing.
 */
#include "windows/collections/ContinueCollectionWindow.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/documents/BookInfo.h"
#include "foundation/prefs/PrefsWrapper.h"
#include "menu/Menu.h"
#include "menu/access/PictureAccess.h"
#include "play/GameManager.h"
#include "progress/ProgressManager.h"
#include "progress/pictures/BookProgressData.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/cells/PreviewLoader.h"
#include "ui/kit/Words.h"
#include "ui/windows/WindowsManager.h"
#include "windows/collections/CollectionPieces.h"

namespace pelmora
{

void ContinueCollectionWindow::Initialize(BookImageInfoPtr bookImageInfo)
{
    _bookImageInfo = std::move(bookImageInfo);
    const BookInfoPtr book = MainManager::ProgressManager()->GetBookFromImageInfo(_bookImageInfo);
    if (!book)
        return;

    CollectionPieces::ShowTitle(*_title, "continue_collection_title", book->Title());
    _preview->Load(PreviewLoader::Kind::Book, book->Key());
    ShowProgress(book);
}

Task<> ContinueCollectionWindow::ShowProgress(BookInfoPtr book)
{
    const BookImageInfoPtr askedFor = _bookImageInfo;
    auto loading = MainManager::ProgressManager()->GetBookProgressDataAsync(book);
    const BookProgressData progress = co_await loading;
    // Another picture or none by now means the window was reused or closed, and the numbers could
    // belong to the wrong collection.
    if (askedFor == _bookImageInfo)
        CollectionPieces::ShowProgress(progress, *_progressText, *_progressBar);
}

void ContinueCollectionWindow::OnPlay()
{
    if (!_bookImageInfo)
        return;
    _analytics->ContinueCollection("continue");
    PictureAccess(this, _bookImageInfo).PayEnergy().CheckLives().Launch(CollectionPieces::Placement).Run();
}

void ContinueCollectionWindow::OnBack()
{
    _analytics->ContinueCollection("skip");
    // The reward waits until this window has closed, since it clears the remaining windows and
    // changes the tab.
    _windowsManager->CloseLast().OnComplete(this, &ContinueCollectionWindow::ShowPendingEventReward);
}

void ContinueCollectionWindow::ShowPendingEventReward()
{
    if (!PrefsWrapper::Exists(GameConstants::UnlockEventRewardImageKey))
        return;
    // Done before the reward is shown, as it would otherwise close that as well.
    _windowsManager->CloseAllFast();
    _gameManager->ShowEventReward({});
    _menu->SelectTab(TabScreen::bonus, true);
}

void ContinueCollectionWindow::OnHidden()
{
    _preview->Release();
    _bookImageInfo = nullptr;
}

} // namespace pelmora
