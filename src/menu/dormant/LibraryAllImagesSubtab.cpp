/*
 * Fills a grid with the library's pictures and can remind the player of a collection after a
 * minute on the subtab. The grid is rebuilt through FillGrid when it is dirty, which a change of
 * the hide-completed setting also causes. The reminder counts ticks of the shared timer, and
 * leaving the subtab cancels it.
 */
#include "menu/dormant/LibraryAllImagesSubtab.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/io/Preferences.h"
#include "foundation/MainTimer.h"
#include "menu/library/FindMoreButtons.h"
#include "play/GameManager.h"
#include "progress/ApplicationData.h"
#include "progress/ProgressManager.h"
#include "ui/lists/DynamicLibrary.h"
#include "ui/windows/WindowsManager.h"
#include "windows/collections/ContinueCollectionWindow.h"
#include "windows/settings/SettingsWindow.h"

namespace pelmora
{

void LibraryAllImagesSubtab::OnCreated()
{
    LibrarySubtab::OnCreated();
    SetEmptyState("🔍", "library_empty_title", "library_empty_text");
    _findMoreButton = FindMoreFooter(*_dynamicLibrary);
    SettingsWindow::OnChangedHideCompletedLevels.Subscribe(this, [this] { MarkDirty(); });
}

void LibraryAllImagesSubtab::OnActivate(bool silent)
{
    LibrarySubtab::OnActivate(silent);
    if (!Preferences::GetString(GameConstants::UnhideBonusImageKey).empty())
        _gameManager->CheckBonusImage(false);
}

void LibraryAllImagesSubtab::OnDeactivate()
{
    LibrarySubtab::OnDeactivate();
    // Leaving after 40 seconds drops the count, so the next visit can schedule again and starts
    // from 0.
    _mainTimer->EverySecondTime.Unsubscribe(this);
    _seconds = 0;
    _isScheduled = false;
}

void LibraryAllImagesSubtab::FillGrid()
{
    const ProgressManager& progress = *MainManager::ProgressManager();
    const auto isFinished = [&](const LevelInfoPtr& picture) { return progress.IsImageFinished(picture); };
    // A copy, so that hiding finished pictures leaves the progress manager's list whole.
    Pictures pictures(progress.GetAllImages().begin(), progress.GetAllImages().end());
    if (RemoteConfigManager::GetLocalBool(RemoteKey::hide_completed))
        std::erase_if(pictures, isFinished);
    // The last painted picture is the start only while the list still holds an unfinished one;
    // all_of is also true for an empty list.
    const std::string startKey =
        std::ranges::all_of(pictures, isFinished) ? "" : ApplicationData::LastPaintedKeyInThisSession();

    _findMoreButton->SetActive(!pictures.empty());
    _dynamicLibrary->SetNewItemsHashSet(progress.GetNewImagesList());
    _dynamicLibrary->Initialize(std::move(pictures), Guard(this, &LibrarySubtab::OnElementClicked), startKey, true);
}

Task<> LibraryAllImagesSubtab::ShowContinueCollection()
{
    auto search = MainManager::ProgressManager()->GetNotStartBookLevel();
    // The search may find no picture, and then no window opens.
    const BookImageInfoPtr picture = co_await search;
    if (picture)
        _windowsManager->OpenWindow<ContinueCollectionWindow>()->Initialize(picture);
}

void LibraryAllImagesSubtab::ScheduleContinueCollection()
{
    // The switch is tested first, so a call while it is off does not use up the visit's one
    // schedule.
    if (RemoteConfigManager::GetBool(RemoteKey::continue_pop_up_active) && !std::exchange(_isScheduled, true))
        _mainTimer->EverySecondTime.Subscribe(this, &LibraryAllImagesSubtab::CountSecond);
}

void LibraryAllImagesSubtab::CountSecond()
{
    constexpr int ReminderSecond = 60;
    // Equality makes this fire once, at the 60th tick, though the ticks go on until the subtab is
    // left.
    if (++_seconds == ReminderSecond)
        ShowContinueCollection();
}

} // namespace pelmora
