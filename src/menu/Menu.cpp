/*
 * Decides what the menu opens with and moves it between places afterwards. `OnStart` launches a
 * routine that opens the library or one of two tutorials, then handles the notice about lost data
 * and prepares the daily page. Later requests go through `SelectTab`, which maps a place to a tab
 * page with `PageOf`; `OpenBook` builds on it.
 */
#include "menu/Menu.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/LibraryManager.h"
#include "content/documents/BooksInfo.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Preferences.h"
#include "foundation/DataLoss.h"
#include "menu/MenuWindowTabController.h"
#include "menu/library/CategoriesPanel.h"
#include "play/GameManager.h"
#include "play/rules/TutorialGameplay.h"
#include "progress/ApplicationData.h"
#include "ui/dialogs/InfoWindow.h"
#include "ui/views/TweenController.h"
#include "ui/windows/WindowsManager.h"
#include "windows/collections/BookWindow.h"
#include "windows/tutorial/TutorialWindow.h"

#include <optional>
#include <stdexcept>

namespace pelmora
{

TabScreen Menu::Screen = TabScreen::library;

namespace
{

constexpr double PreparingSeconds = 2;

// Repeats the initial value of `Screen` above, so change both together.
const StaticReset reset([] { Menu::Screen = TabScreen::library; });

/// Empty for the places that have no page of their own.
std::optional<MenuWindowTabType> PageOf(TabScreen type)
{
    // A new `TabScreen` value needs a case here, or `SelectTab` throws for it.
    switch (type)
    {
    case TabScreen::library:
    // Shares the library page; `SelectTab` tells it apart by changing the category.
    case TabScreen::bonus:
        return MenuWindowTabType::Library;
    case TabScreen::daily:
        return MenuWindowTabType::Daily;
    case TabScreen::settings:
        return MenuWindowTabType::Settings;
    case TabScreen::collections:
        return MenuWindowTabType::Collections;
    case TabScreen::current_event:
    case TabScreen::last_events:
        return MenuWindowTabType::Events;
    case TabScreen::inProgress:
    case TabScreen::completed:
        return std::nullopt;
    default:
        throw std::out_of_range("type");
    }
}

} // namespace

void Menu::OnStart()
{
    StartRoutine(Start());
}

Routine Menu::Start()
{
    co_await NextFrame();
    // Either flag is enough to skip the tutorial. Otherwise a nonzero `tutorial_type` opens the
    // tutorial window, and 0 starts the tutorial level through the game manager.
    if (ApplicationData::TutorShown() || TutorialGameplay::Completed())
        SelectTab(TabScreen::library, false);
    else if (RemoteConfigManager::GetInt(RemoteKey::tutorial_type) != 0)
        ShowTutorial(false);
    else
        _gameManager->StartTutorial("first_start", true);

    if (Preferences::LostValues())
        DataLoss::Report();
    DataLoss::ShowWith(Guard(this, [this] {
        _windowsManager->OpenWindow<InfoWindow>()->Initialize("data_lost_title", "data_lost_message", "common_ok");
    }));

    // The daily page is the costliest to make, so it is made ahead of its first visit, once the start has settled.
    co_await Seconds(PreparingSeconds);
    _menuWindowTabController->Prepare(MenuWindowTabType::Daily);
}

void Menu::SelectTab(TabScreen type, bool byButton)
{
    if (TweenController::CurrentScreen() == TweenController::ScreenType::Game)
        _tweenController->FromGameToMenu();

    // Looked up before the category or the page changes, so a place that throws leaves both as
    // they were, though the game screen may already have been left.
    const std::optional<MenuWindowTabType> page = PageOf(type);
    // The category is changed before the page is selected, so the library is already set to it
    // when its tab is chosen.
    if (type == TabScreen::bonus)
        CategoriesPanel::ChangeCategory(GameConstants::BonusCategoryName, false);
    // `inProgress` and `completed` keep the current page and only get the tabs panel activated.
    if (page)
        _menuWindowTabController->SelectTab(*page, byButton);
    _menuWindowTabController->ActiveTabsPanel(true);
}

void Menu::Init(MenuWindowTabType tabType)
{
    // The flag is set in the same step that tests it, so a nested call during the first one is
    // ignored too.
    if (!std::exchange(_isInited, true))
        _menuWindowTabController->Init(tabType);
}

void Menu::OpenBook(const std::string& key)
{
    // The page is switched whatever the key. If the books are not there, or the key is empty or
    // unknown, the collections page stays open without a window.
    SelectTab(TabScreen::collections, true);
    const std::shared_ptr<BooksInfo>& books = MainManager::LibraryManager()->GetBooks();
    if (const auto book = books && !key.empty() ? books->Books.GetOr(key) : nullptr)
        _windowsManager->OpenWindow<BookWindow>()->Initialize(book);
}

void Menu::ShowTutorial(bool fromSettings)
{
    _tutorialWindow->Initialize(fromSettings);
}

void Menu::ShowStatusBar(bool active)
{
    _statusbar->SetActive(active);
}

} // namespace pelmora
