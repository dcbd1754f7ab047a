/*
 * Holds what the library subtabs share: the picture list, its refresh, date sorting and the
 * default tap action. Changes only mark the grid dirty, and RefreshLibrary calls the subclass's
 * FillGrid when the subtab is active. Subclasses must call this OnCreated before they use
 * _dynamicLibrary.
 */
#include "menu/dormant/LibrarySubtab.h"

#include "app/MainManager.h"
#include "menu/Menu.h"
#include "menu/dormant/FreeAccess.h"
#include "menu/dormant/LibraryTab.h"
#include "menu/library/FindMoreButtons.h"
#include "progress/ProgressManager.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/lists/DynamicLibrary.h"

#include <algorithm>

namespace pelmora
{

void LibrarySubtab::OnCreated()
{
    _dynamicLibrary = GetNode().AddChild<DynamicLibrary>(
        "Pictures", ListSettings{.topOffset = LibraryTab::HeaderHeight, .bottomOffset = FindMoreFooterHeight});
    MainManager::ProgressManager()->OnModified.Subscribe(this, &LibrarySubtab::MarkDirty);
}

void LibrarySubtab::SetEmptyState(const char* emoji, const char* title, const char* text)
{
    constexpr float Height = 900;
    Node& place = _dynamicLibrary->Header().AddChild("NoPictures").DockTop(Height, {.top = LibraryTab::HeaderHeight});
    kit::EmptyState(place, "Message", emoji, title, text);
    _dynamicLibrary->SetEmptyState(place);
}

ScrollView& LibrarySubtab::Scroll() const
{
    return _dynamicLibrary->Scroll();
}

void LibrarySubtab::OnActivate(bool silent)
{
    Subtab::OnActivate(silent);
    Menu::Screen = _screen;
    RefreshLibrary();
    Inject<AnalyticsController>()->TabOpened(_screen);
}

void LibrarySubtab::OnDeactivate()
{
    Subtab::OnDeactivate();
    _dynamicLibrary->Deactivate();
    // Makes the next activation fill the grid again, even if no progress has changed.
    MarkDirty();
}

void LibrarySubtab::MoveToTop()
{
    _dynamicLibrary->MoveToTop();
}

void LibrarySubtab::OnElementClicked(const LevelInfoPtr& picture)
{
    RunFreeAccess(PictureAccess(this, picture), picture);
}

// The active check comes first, so _needUpdate is cleared only when the grid is really filled.
void LibrarySubtab::RefreshLibrary()
{
    // A hidden grid stays dirty, so that it neither holds previews nor misses what changes before it is shown.
    if (GetNode().IsActiveSelf() && std::exchange(_needUpdate, false))
        FillGrid();
}

void LibrarySubtab::SortByDate(Pictures& pictures)
{
    // Oldest first. The sort is stable, so pictures of the same date keep the order in which they
    // were added.
    std::ranges::stable_sort(pictures, {}, [](const LevelInfoPtr& picture) { return picture->Date(); });
}

// Takes the library list by value, since it is extended, filtered and then moved into the grid.
void LibrarySubtab::ShowByDate(Pictures library, const Pictures& collections)
{
    library.insert(library.end(), collections.begin(), collections.end());
    std::erase_if(library,
                  [](const LevelInfoPtr& picture) { return picture->GameType() == IGameplay::GameType::DAILY; });
    SortByDate(library);
    // OnElementClicked is virtual, so a tap reaches a subclass's override even though the base
    // method is named here.
    _dynamicLibrary->Initialize(std::move(library), Guard(this, &LibrarySubtab::OnElementClicked), {}, true);
}

} // namespace pelmora
