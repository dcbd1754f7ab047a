/*
 * Picks a book to offer and fills the banner with it. `UpdateView` waits for the library's books,
 * hides the banner if none qualifies, or starts a routine that shows it a frame later. The update
 * counts as finished only after hiding or at the end of that routine.
 */
#include "menu/banners/kinds/BookBanner.h"

#include "app/MainManager.h"
#include "content/LibraryManager.h"
#include "content/documents/BooksInfo.h"
#include "engine/canvas/graphics/RawImage.h"
#include "menu/Menu.h"
#include "menu/banners/BannerCard.h"
#include "menu/banners/BannerScroller.h"
#include "menu/banners/BannerTap.h"
#include "progress/ProgressManager.h"
#include "ui/windows/WindowsManager.h"
#include "windows/collections/UnlockBookWindow.h"

namespace pelmora
{

namespace
{

// Takes the first match in the order of `Books`, and returns null if there is none. A book without
// images is passed over even if it has started.
BookInfoPtr FindOffer(const BooksInfo& books)
{
    for (const auto& [key, book] : books.Books)
    {
        if (book->StartDate() <= DateTime::Now() && !book->Images.empty() &&
            !MainManager::ProgressManager()->IsUnlockedBook(book->Key()))
            return book;
    }
    return nullptr;
}

} // namespace

void BookBanner::UpdateView()
{
    SetViewUpdated(false);
    _coUpdateView.Stop();
    LibraryManager& library = *MainManager::LibraryManager();
    // The update stays unfinished here, and `OnUpdateBooks` calls this method again once the books
    // are announced.
    if (!library.GetBooks())
        return library.OnBooksUpdate.Subscribe(this, &BookBanner::OnUpdateBooks);

    _currentBook = FindOffer(*library.GetBooks());
    if (_currentBook)
    {
        _coUpdateView = MainManager::RoutineHost().StartRoutine(CoUpdateView());
        return;
    }
    Hide();
    SetViewUpdated(true);
}

void BookBanner::OnUpdateBooks()
{
    // This must come before `UpdateView`, which subscribes again if the books are still missing;
    // afterwards it would cancel that new subscription.
    MainManager::LibraryManager()->OnBooksUpdate.Unsubscribe(this);
    UpdateView();
    // The carousel has been set up without it, and has to make room.
    if (auto* carousel = GetNode().GetInParents<BannerScroller>(); carousel && _currentBook)
        carousel->Activate();
}

Routine BookBanner::CoUpdateView()
{
    co_await NextFrame();
    GetNode().SetActive(true);
    BannerCard::Load(*_preview, PreviewLoader::Kind::Book, _currentBook->Key());
    _nameText->SetText(_currentBook->Title());
    SetViewUpdated(true);
}

void BookBanner::Hide()
{
    if (const auto library = MainManager::LibraryManager())
        library->OnBooksUpdate.Unsubscribe(this);
    // Stopped before `_currentBook` is cleared, because the routine reads the book after its wait.
    _coUpdateView.Stop();
    _preview->Release();
    _currentBook = nullptr;
    IBanner::Hide();
}

void BookBanner::OnClick(const std::string&)
{
    if (!_currentBook)
        return;

    ReportBannerTap("banner_collections");
    // The callback gets its own copy of the key, since `Hide` may clear `_currentBook` while the
    // window is open.
    const std::string key = _currentBook->Key();
    _windowsManager->OpenWindow<UnlockBookWindow>()->Initialize(key, _preview->Image().GetTexture(),
                                                                Guard(this, [this, key] { OnUnlocked(key); }));
}

void BookBanner::OnUnlocked(const std::string& key)
{
    _menu->OpenBook(key);
}

} // namespace pelmora
