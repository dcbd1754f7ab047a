/*
 * Fills a grid with unlocked bonus pictures and opened collection rewards, merged without
 * duplicates and sorted by date. A change in the collections marks it dirty, and opening the
 * subtab also clears the badge, if one was set.
 */
#include "menu/dormant/LibraryBonusSubtab.h"

#include "app/MainManager.h"
#include "menu/access/PictureAccess.h"
#include "menu/dormant/BonusBadge.h"
#include "menu/library/FindMoreButtons.h"
#include "progress/ProgressManager.h"
#include "ui/lists/DynamicLibrary.h"

namespace pelmora
{

void LibraryBonusSubtab::OnCreated()
{
    LibrarySubtab::OnCreated();
    _findMoreButton = FindMoreFooter(*_dynamicLibrary);
    _plusMoreButton = _dynamicLibrary->Header().AddChild<PlusMoreButton>("PlusMore", *_dynamicLibrary);
    MainManager::ProgressManager()->OnBooksModified.Subscribe(this, [this] { MarkDirty(); });
}

void LibraryBonusSubtab::SetBadge(BonusBadge& badge)
{
    _bonusBadge = badge;
}

void LibraryBonusSubtab::OnActivate(bool silent)
{
    LibrarySubtab::OnActivate(silent);
    if (_bonusBadge)
        _bonusBadge->DisableBadge();
}

void LibraryBonusSubtab::FillGrid()
{
    const ProgressManager& progress = *MainManager::ProgressManager();
    Pictures pictures = progress.GetUnlockedBonusImages();
    // Filters only the unlocked pictures; the rewards are added afterwards and keep any game type.
    std::erase_if(pictures, [](const LevelInfoPtr& each) { return each->GameType() != IGameplay::GameType::BONUS; });
    for (const LevelInfoPtr reward : progress.GetOpenRewardLevel())
    {
        // Compares the pictures themselves, not the pointers, so two objects for the same picture
        // count as one. Rewards added earlier in the loop are checked too.
        if (std::ranges::none_of(pictures, [&](const LevelInfoPtr& each) { return *each == *reward; }))
            pictures.push_back(reward);
    }
    SortByDate(pictures);

    _findMoreButton->SetActive(!pictures.empty());
    _dynamicLibrary->Initialize(std::move(pictures), Guard(this, &LibraryBonusSubtab::OnElementClicked), {}, false,
                                true);
    // Fitted again after each fill, once the grid has its new contents.
    _plusMoreButton->FitFirstSlot();
}

void LibraryBonusSubtab::OnElementClicked(const LevelInfoPtr& picture)
{
    PictureAccess(this, picture).ConfirmRestart().Launch("bonus").Run();
}

} // namespace pelmora
