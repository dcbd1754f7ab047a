/*
 * Shows the pictures of one category as a menu tab. The category key lives in a variable of this
 * file, shared by the static Initialize and the instance, because the key is set before the tab is
 * activated. The order is Initialize, OnActivate, OnDeactivate; the last clears the key, so each
 * new visit has to set it again.
 */
#include "windows/dormant/CategoryWindow.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/documents/CategoriesModel.h"
#include "engine/core/Statics.h"
#include "menu/Menu.h"
#include "menu/dormant/FreeAccess.h"
#include "progress/ApplicationData.h"
#include "progress/ProgressManager.h"
#include "ui/kit/Page.h"
#include "ui/lists/DynamicLibrary.h"
#include "ui/localization/LocalizationManager.h"

namespace pelmora
{

namespace
{

std::string categoryKey;
const StaticReset reset([] { categoryKey.clear(); });

} // namespace

void CategoryWindow::Initialize(std::string key)
{
    categoryKey = std::move(key);
}

void CategoryWindow::OnCreated()
{
    kit::Page page(GetNode(), {});
    page.bar.BackButton().OnTap(this, [this] { _menu->SelectTab(TabScreen::library, true); });
    _titleText = page.bar.Title();
    _dynamicLibrary = page.body.AddChild<DynamicLibrary>("Pictures");
}

void CategoryWindow::OnActivate(bool silent)
{
    MenuWindowTab::OnActivate(silent);
    const std::shared_ptr<CategoriesModel>& categories = MainManager::DataManager()->CategoriesData();
    const std::shared_ptr<CategoryItemModel> category = categories ? categories->Items.GetOr(categoryKey) : nullptr;
    // Covers both category data that is not there and a key that is not in it. Returning here
    // leaves the title and the list untouched.
    if (!category)
        return;

    kit::SetWords(*_titleText, kit::Raw(LocalizationManager::TranslateKey(category->Localization,
                                                                          GameConstants::LocalizationTitleKey, "")));

    const ProgressManager& progress = *MainManager::ProgressManager();
    ProgressManager::Pictures pictures = progress.GetImagesFromCategory(categoryKey);
    // This must be worked out before the list is moved into the library below. An empty category
    // also counts as finished, since all_of is true for an empty range.
    const bool isAllFinished =
        std::ranges::all_of(pictures, [&](const LevelInfoPtr& picture) { return progress.IsImageFinished(picture); });
    // With unfinished pictures left, the library also gets the last opened level; in a finished
    // category it gets an empty string instead. Guard ties the tap handler to this window.
    _dynamicLibrary->Initialize(std::move(pictures), Guard(this, &CategoryWindow::OnElementClicked),
                                isAllFinished ? "" : ApplicationData::LastOpenedCategoryLevel());
}

void CategoryWindow::OnDeactivate()
{
    MenuWindowTab::OnDeactivate();
    _dynamicLibrary->Deactivate();
    categoryKey.clear();
}

void CategoryWindow::OnElementClicked(const LevelInfoPtr& picture)
{
    RunFreeAccess(PictureAccess(this, picture).CheckConnection(), picture);
}

} // namespace pelmora
