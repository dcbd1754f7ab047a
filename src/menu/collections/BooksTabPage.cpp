/*
 * Runs the collections page: it fills the list with the books that have started, and switches the
 * panels on and off with the tab. Activation and library updates both lead to `BuildList`, so
 * books that arrive while the page is open still appear.
 */
#include "menu/collections/BooksTabPage.h"

#include "app/MainManager.h"
#include "content/LibraryManager.h"
#include "content/documents/BooksInfo.h"
#include "content/network/NetworkConnection.h"
#include "content/remote/RemoteConfigManager.h"
#include "menu/Menu.h"
#include "progress/views/CoinsPanel.h"
#include "progress/views/CurrencyItemPanel.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/lists/DynamicLibrary.h"

namespace pelmora
{

void BooksTabPage::OnCreated()
{
    Build();
    MainManager::LibraryManager()->OnBooksUpdate.Subscribe(this, &BooksTabPage::OnBooksUpdated);
}

void BooksTabPage::OnActivate(bool silent)
{
    BuildList();
    MenuWindowTab::OnActivate(silent);
    if (RemoteConfigManager::GetBool(RemoteKey::disable_coins_levels))
        _coinsPanel->OnHided();
    else
        _coinsPanel->OnShown();
    _energyPanel->OnActivate();
    _livesPanel->OnActivate();
    Menu::Screen = TabScreen::collections;
    Inject<AnalyticsController>()->TabOpened(TabScreen::collections);
    MoveToTop();
}

void BooksTabPage::OnDeactivate()
{
    MenuWindowTab::OnDeactivate();
    _booksLibrary->Deactivate();
    _energyPanel->OnDeactivate();
    _livesPanel->OnDeactivate();
    _coinsPanel->OnHided();
}

void BooksTabPage::MoveToTop()
{
    _booksLibrary->MoveToTop();
}

void BooksTabPage::OnBooksUpdated()
{
    // An inactive page can skip this, because `OnActivate` calls `BuildList` itself.
    if (GetNode().IsActiveSelf())
        BuildList();
}

void BooksTabPage::BuildList()
{
    const std::shared_ptr<BooksInfo>& document = MainManager::LibraryManager()->GetBooks();
    // The list is filled once, and later calls leave its books as they are. A missing or empty
    // document does not set the flag, so the next call tries again.
    if (!_isInitialized && document && !document->Books.empty())
    {
        std::vector<std::shared_ptr<BookInfo>> started;
        for (const auto& [key, book] : document->Books)
        {
            if (book && book->StartDate() <= DateTime::Now())
                started.push_back(book);
        }
        _booksLibrary->Initialize(std::move(started), {});
        _isInitialized = true;
    }
    UpdateEmptyState();
}

void BooksTabPage::UpdateEmptyState()
{
    // At most one of the two messages shows, and neither does once the list has books. The
    // connection is read only at this moment, so a change shows with the next `BuildList`.
    const bool isEmpty = _booksLibrary->Infos().empty();
    const bool isOnline = NetworkConnection::IsConnected();
    _noBooks->SetActive(isEmpty && isOnline);
    _offline->SetActive(isEmpty && !isOnline);
}

} // namespace pelmora
