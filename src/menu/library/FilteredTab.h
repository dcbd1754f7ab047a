#pragma once

#include "content/documents/LevelInfo.h"
#include "engine/scene/Container.h"
#include "engine/tween/Tween.h"
#include "progress/ProgressTypes.h"
#include "ui/views/MenuWindowTab.h"

#include <string>

namespace pelmora
{

class BannerScroller;
class CategoriesPanel;
class CoinsPanelAnimation;
class DynamicLibrary;
class EnergyPanel;
class LibraryPopups;
class LivesPanel;
class Menu;
class PlusMoreButton;
class ScrollShadow;

/// The library page: the pictures of the chosen category, under the banners and the category strip.
class FilteredTab : public MenuWindowTab
{
public:
    /// Where the middle of the category strip stops, from the top of the page.
    static constexpr float CATEGORIES_PANEL_TOP_OFFSET = -93;

    /// The last picture started outside the collections. The grid opens at it, once.
    static std::string LastOpenedLevelKey;
    /// Finished pictures stay out of the grid while the player's switch says so.
    static bool IsHidden(const LevelInfoPtr& picture);

    MenuWindowTabType TabType() const override { return MenuWindowTabType::Library; }
    void OnActivate(bool silent) override;
    void OnDeactivate() override;
    void MoveToTop() override;

    void OnCloseBonusWindow() { OnLibraryUpdated(); }
    /// For a dialog that brings a coins counter of its own.
    void ShowCoinsPanel(bool shown);
    BannerScroller& Banners() const { return *_bannerScroller; }

protected:
    void OnCreated() override;

private:
    void Build();
    void BuildStrip(Node& header);
    void BuildEmptyStates(Node& header);
    /// Lets the strip scroll with the grid until it reaches the top, where it stays.
    void UpdateHeader();

    Routine ActivateRoutine();
    void RefreshLibrary();
    void ShowPictures(LevelInfoList pictures);
    void MarkDirty() { _needUpdate = true; }
    void OnLibraryUpdated();
    void OnCatalogueUpdated();
    Routine ListCatalogue();
    void OnCategoryChanged();
    void OnElementClicked(const LevelInfoPtr& picture);
    void ShowCoinsShort(const std::string& key);

    Inject<Menu> _menu;
    Ref<Node> _topPanel;
    Ref<EnergyPanel> _energyPanel;
    Ref<LivesPanel> _livesPanel;
    Ref<CoinsPanelAnimation> _coinsPanel;
    Ref<DynamicLibrary> _dynamicLibrary;
    Ref<CategoriesPanel> _categoriesPanel;
    Ref<Node> _categoriesParent;
    Ref<BannerScroller> _bannerScroller;
    Ref<ScrollShadow> _scrollShadow;
    Ref<Node> _findMoreButton;
    Ref<PlusMoreButton> _plusMoreButton;
    Ref<Node> _noPictures;
    Ref<Node> _noBonusPictures;
    Ref<LibraryPopups> _popups;
    /// Not the component's own host, since an activation begins while the page is hidden.
    RoutineRunner _activation;
    RoutineHandle _listing;
    Tween _refusal;
    bool _needUpdate = true;
};

} // namespace pelmora
