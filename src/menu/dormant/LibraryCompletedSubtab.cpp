/*
 * Fills the grid with finished pictures from the library and the collections, which ShowByDate
 * merges into one date order without the daily ones.
 */
#include "menu/dormant/LibraryCompletedSubtab.h"

#include "app/MainManager.h"
#include "progress/ProgressManager.h"

namespace pelmora
{

void LibraryCompletedSubtab::OnCreated()
{
    LibrarySubtab::OnCreated();
    SetEmptyState("🏆", "library_no_completed_title", "library_no_completed_text");
}

void LibraryCompletedSubtab::FillGrid()
{
    const ProgressManager& progress = *MainManager::ProgressManager();
    const auto& library = progress.GetFinishedImages();
    const auto& collections = progress.GetFinishedBookLevel();
    // Both lists are copied, so the progress manager's own stay untouched.
    ShowByDate({library.begin(), library.end()}, {collections.begin(), collections.end()});
}

} // namespace pelmora
