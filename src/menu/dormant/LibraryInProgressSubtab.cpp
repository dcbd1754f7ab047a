/*
 * Fills the grid with started pictures from the library and the collections, and launches a tapped
 * one directly instead of through the base class's RunFreeAccess.
 */
#include "menu/dormant/LibraryInProgressSubtab.h"

#include "app/MainManager.h"
#include "menu/access/PictureAccess.h"
#include "progress/ProgressManager.h"

namespace pelmora
{

void LibraryInProgressSubtab::OnCreated()
{
    LibrarySubtab::OnCreated();
    SetEmptyState("🧩", "library_no_started_title", "library_no_started_text");
    // The base class listens to OnModified only, and this grid also shows collection pictures.
    MainManager::ProgressManager()->OnBooksModified.Subscribe(this, [this] { MarkDirty(); });
}

void LibraryInProgressSubtab::FillGrid()
{
    const ProgressManager& progress = *MainManager::ProgressManager();
    const auto& library = progress.GetInProgressImages();
    const auto& collections = progress.GetInProgressBookImages();
    ShowByDate({library.begin(), library.end()}, {collections.begin(), collections.end()});
}

void LibraryInProgressSubtab::OnElementClicked(const LevelInfoPtr& picture)
{
    PictureAccess(this, picture).Launch("in_progress").Run();
}

} // namespace pelmora
