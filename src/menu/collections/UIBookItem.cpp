/*
 * Fills a collection tile and answers its tap. Init stores the collection and sets its title and
 * marks, while the cover is loaded separately by key. A tap goes straight to the book window, or
 * first through the unlock window.
 */
#include "menu/collections/UIBookItem.h"

#include "app/MainManager.h"
#include "engine/canvas/graphics/RawImage.h"
#include "progress/ProgressManager.h"
#include "ui/windows/WindowsManager.h"
#include "windows/collections/BookWindow.h"
#include "windows/collections/UnlockBookWindow.h"

namespace pelmora
{

void UIBookItem::Init(std::shared_ptr<BookInfo> book)
{
    Deactivate();
    Info = std::move(book);
    kit::SetWords(*_title, kit::Raw(Info->Title()));
    UpdateView();
}

void UIBookItem::UpdateView()
{
    if (!Info)
        return;
    const ProgressManager& progress = *MainManager::ProgressManager();
    const bool completed = progress.IsCompletedBook(Info->key);
    _completedMark->SetActive(completed);
    // Completion outranks the lock, so the two marks never show together.
    _lockIcon->SetActive(!completed && !progress.IsUnlockedBook(Info->key));
}

void UIBookItem::LoadTexture()
{
    _preview->Load(PreviewLoader::Kind::Book, Info->key);
}

void UIBookItem::ResetView()
{
    _completedMark->SetActive(false);
    _lockIcon->SetActive(false);
}

void UIBookItem::OnTap()
{
    if (!Info)
        return;
    // A locked collection reacts only once its cover is shown, because the unlock window is given
    // that texture. The callback holds its own pointer to the book, so it opens the one that was
    // tapped even if Init has since given the tile another.
    if (MainManager::ProgressManager()->IsUnlockedBook(Info->key))
        OpenBook(Info);
    else if (_preview->IsShown())
        _windowsManager->OpenWindow<UnlockBookWindow>()->Initialize(
            Info->key, _preview->Image().GetTexture(), Guard(this, [this, book = Info] { OpenBook(book); }));
}

void UIBookItem::OpenBook(const std::shared_ptr<BookInfo>& book)
{
    _windowsManager->OpenWindow<BookWindow>()->Initialize(book);
    UpdateView();
}

} // namespace pelmora
