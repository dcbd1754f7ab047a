/*
 * Runs the library page from activation to the start of a picture. Changes of progress, catalogue
 * or the hide-completed setting raise a dirty flag; a refresh takes the flag down, collects the
 * pictures of the chosen category and hands them to the grid. Activation is a routine spread over
 * several frames, and leaving the page stops it along with any pending listing and popups. A
 * tapped picture passes through a chain of access steps before it is launched.
 */
#include "menu/library/FilteredTab.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/LibraryManager.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/canvas/input/ScrollView.h"
#include "engine/core/Statics.h"
#include "engine/tween/Animate.h"
#include "menu/Menu.h"
#include "menu/access/PictureAccess.h"
#include "menu/banners/BannerScroller.h"
#include "menu/library/CategoriesPanel.h"
#include "menu/library/FindMoreButtons.h"
#include "menu/library/LibraryPopups.h"
#include "play/GameManager.h"
#include "progress/ProgressManager.h"
#include "progress/views/CoinsPanel.h"
#include "progress/views/CurrencyItemPanel.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/lists/DynamicLibrary.h"
#include "windows/settings/SettingsWindow.h"

namespace pelmora
{

std::string FilteredTab::LastOpenedLevelKey;

namespace
{

// The key is static and outlives any one page, so it needs a reset of its own.
const StaticReset reset([] { FilteredTab::LastOpenedLevelKey.clear(); });

/// What the library has once shown to a player must not change under them.
void FreezeRemoteValues()
{
    GameManager::SaveEnergyLivesDefaultValues(GameEnums::AbTestPlacement::LibraryShow);
    using enum RemoteKey;
    for (RemoteKey key : {hide_completed, start_category, picture_order, picture_order_for_premium_levels})
        RemoteConfigManager::SaveIfNotSaved(key);
}

// Applies the same rule as `IsHidden` to a whole list; the two have to change together.
LevelInfoList PicturesOf(const std::string& category)
{
    LevelInfoList pictures = MainManager::ProgressManager()->GetImagesFromCategory(category);
    // The switch is read once: a large library would read it for each of its pictures.
    if (RemoteConfigManager::GetLocalBool(RemoteKey::hide_completed))
        std::erase_if(pictures, [&progress = *MainManager::ProgressManager()](const LevelInfoPtr& picture) {
            return progress.IsImageFinished(picture);
        });
    return pictures;
}

} // namespace

bool FilteredTab::IsHidden(const LevelInfoPtr& picture)
{
    return RemoteConfigManager::GetLocalBool(RemoteKey::hide_completed) &&
           MainManager::ProgressManager()->IsImageFinished(picture);
}

void FilteredTab::OnCreated()
{
    // Comes first, because the subscriptions below use the strip and the grid that it creates.
    Build();
    _popups = GetNode().Add<LibraryPopups>();

    _categoriesPanel->OnChange.Subscribe(this, &FilteredTab::OnCategoryChanged);
    _dynamicLibrary->Scroll().OnValueChanged.Subscribe(this, &FilteredTab::UpdateHeader);
    // Progress only marks the page. The grid is not rebuilt under the player's eyes, but at the
    // next activation, change of category or catalogue update.
    MainManager::ProgressManager()->OnModified.Subscribe(this, &FilteredTab::MarkDirty);
    MainManager::LibraryManager()->OnUpdate.Subscribe(this, &FilteredTab::OnCatalogueUpdated);
    SettingsWindow::OnChangedHideCompletedLevels.Subscribe(this, &FilteredTab::MarkDirty);
}

void FilteredTab::OnActivate(bool /*silent*/)
{
    // An activation that comes before the last one has finished starts afresh, so that two
    // routines never fill the page side by side.
    _popups->Cancel();
    _activation.StopAllRoutines();
    _activation.StartRoutine(ActivateRoutine());
}

Routine FilteredTab::ActivateRoutine()
{
    // Precedes the strip and the grid, since `PicturesOf` reads the local value of one of these
    // keys.
    FreezeRemoteValues();
    _menu->ShowStatusBar(true);
    ShowCoinsPanel(true);
    Menu::Screen = TabScreen::library;
    Inject<AnalyticsController>()->TabOpened(TabScreen::library);
    _categoriesPanel->Initialize();
    _categoriesPanel->UpdateView();
    MenuWindowTab::OnActivate(false);
    _energyPanel->OnActivate();
    _livesPanel->OnActivate();

    // The heavier work is spread over the next frames, so that the tab bar answers at once.
    co_await NextFrame();
    _bannerScroller->Activate();
    co_await NextFrame();
    RefreshLibrary();
    co_await NextFrame();
    // Last of all, so the delay before the first popup begins only after the grid has been
    // refreshed.
    _popups->Schedule();
}

void FilteredTab::OnDeactivate()
{
    _activation.StopAllRoutines();
    _listing.Stop();
    _popups->Cancel();
    MenuWindowTab::OnDeactivate();
    _dynamicLibrary->Deactivate();
    _dynamicLibrary->Scroll().StopMovement();
    _bannerScroller->Deactivate();
    _energyPanel->OnDeactivate();
    _livesPanel->OnDeactivate();
    _categoriesPanel->Deactivate();
    // The grid has just been deactivated. Without this mark the next visit's `RefreshLibrary`
    // would return at once and leave it that way.
    MarkDirty();
    LastOpenedLevelKey.clear();
}

void FilteredTab::MoveToTop()
{
    _dynamicLibrary->MoveToTop();
}

void FilteredTab::ShowCoinsPanel(bool shown)
{
    // The counter is dropped only if the remote switch is on and the player is not an old user;
    // old users keep it in either case.
    const bool hasNoUse =
        RemoteConfigManager::GetBool(RemoteKey::disable_coins_levels) && !AnalyticsController::IsOldUser();
    if (shown && !hasNoUse)
        _coinsPanel->OnShown();
    else
        _coinsPanel->OnHided();
}

void FilteredTab::RefreshLibrary()
{
    // Reads and clears the flag in one step: a second call without a change in between costs
    // nothing, and a later change raises it again.
    if (!std::exchange(_needUpdate, false))
        return;
    // A listing still waiting for its frame has been overtaken by this refresh.
    _listing.Stop();
    ShowPictures(PicturesOf(CategoriesPanel::CategoryKey()));
}

void FilteredTab::ShowPictures(LevelInfoList pictures)
{
    // Emptiness and the bonus category together make four cases, and each shows exactly one of
    // these four nodes. A bonus category with pictures, for example, gets the tile in the grid's
    // first slot, while any other category with pictures gets the footer button.
    const bool isBonus = CategoriesPanel::CategoryKey() == GameConstants::BonusCategoryName;
    const bool isEmpty = pictures.empty();
    _noPictures->SetActive(isEmpty && !isBonus);
    _noBonusPictures->SetActive(isEmpty && isBonus);
    _findMoreButton->SetActive(!isEmpty && !isBonus);
    _plusMoreButton->GetNode().SetActive(!isEmpty && isBonus);

    _dynamicLibrary->SetNewItemsHashSet(MainManager::ProgressManager()->GetNewImagesList());
    // The last argument reads the tile's active state, so the tile must have been switched above;
    // it tells the grid whether the first slot is taken.
    _dynamicLibrary->Initialize(std::move(pictures), Guard(this, &FilteredTab::OnElementClicked), LastOpenedLevelKey,
                                true, _plusMoreButton->GetNode().IsActiveSelf());
    // Follows `Initialize`, because the tile is measured from the grid's cells.
    _plusMoreButton->FitFirstSlot();
    UpdateHeader();
}

void FilteredTab::OnLibraryUpdated()
{
    // On a hidden page only the mark remains, and the next activation does the work.
    MarkDirty();
    if (GetNode().IsActiveSelf())
        RefreshLibrary();
}

void FilteredTab::OnCatalogueUpdated()
{
    // The listing stopped below may already have taken the flag down without showing its pictures;
    // raising it again keeps that work due.
    MarkDirty();
    _listing.Stop();
    if (GetNode().IsActiveSelf())
        _listing = StartRoutine(ListCatalogue());
}

Routine FilteredTab::ListCatalogue()
{
    // The hand-over of a large catalogue fills its own frame, and its list and its grid take a frame each.
    co_await NextFrame();
    // If the flag is down, a `RefreshLibrary` during the wait has already shown the new catalogue.
    if (!std::exchange(_needUpdate, false))
        co_return;
    LevelInfoList pictures = PicturesOf(CategoriesPanel::CategoryKey());
    co_await NextFrame();
    ShowPictures(std::move(pictures));
}

void FilteredTab::OnCategoryChanged()
{
    _dynamicLibrary->Scroll().StopMovement();
    _dynamicLibrary->Deactivate();
    OnLibraryUpdated();
    // Cleared only after the refresh, which passes the key on to the grid.
    LastOpenedLevelKey.clear();
    // Whatever category was chosen, the stored start category becomes the one for all pictures.
    RemoteConfigManager::SetLocalString(RemoteKey::start_category, GameConstants::AllCategoryName);
}

void FilteredTab::OnElementClicked(const LevelInfoPtr& picture)
{
    PictureAccess access(this, picture);
    // The callbacks capture the pointer by value, as the parameter is only a reference to the
    // caller's.
    access.WithTopPanel(_topPanel).OnChanged([this, picture] { _dynamicLibrary->UpdateView(picture); });
    // Locked special pictures have a path of their own, without the restart, energy and premium
    // steps. Both paths check lives and end in the same launch.
    if (PictureAccess::IsLockedSpecial(picture))
        access.EarnSpecial().RecordSpecial().CheckLives();
    else
        access.IntroduceTimed().ConfirmRestart().SpendEnergy().CheckLives().UnlockPremiumLevel(
            [this, picture] { ShowCoinsShort(picture->key); });
    access.LaunchFromCategory().Run();
}

void FilteredTab::ShowCoinsShort(const std::string& key)
{
    _coinsPanel->NotEnoughAnimation();

    // The counter may have scrolled out of view, so the picture shakes its head as well.
    _refusal.Complete();
    // Looks through the cells that the grid holds at the moment. If none has this key, only the
    // counter reacts.
    for (ImageView* cell : _dynamicLibrary->GetNode().GetAllInChildren<ImageView>())
    {
        if (cell->Key() == key)
            _refusal = Animate::Shake(cell->GetNode().GetInChildren<kit::TapButton>()->Face(), {18, 0}, 0.4f);
    }
}

} // namespace pelmora
