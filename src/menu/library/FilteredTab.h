#pragma once

#include "engine/scene/Container.h"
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
class GameManager;
class LibraryPopups;
class LivesPanel;
class Menu;
class ScrollShadow;

/// The library page: the pictures of the chosen category, under the banners and the category strip.
class FilteredTab : public MenuWindowTab
{
public:
    /// The last picture started outside the collections. The grid opens at it, once.
    static std::string LastOpenedLevelKey;

    MenuWindowTabType TabType() const override { return MenuWindowTabType::Library; }
    void OnActivate(bool silent) override;
    void OnDeactivate() override;
    void MoveToTop() override;

    void OnCloseBonusWindow() { OnLibraryUpdated(); }

protected:
    void OnCreated() override;

private:
    void Build();
    void BuildEmptyState(Node& parent);
    void BuildPlusMoreButton();
    void PlacePlusMoreButton();
    /// Lets the strip scroll with the grid until it reaches the top, where it stays.
    void UpdateHeader();

    Routine ActivateRoutine();
    void FreezeRemoteValues();
    void ShowCounters();
    void RefreshLibrary();
    void MarkDirty() { _needUpdate = true; }
    void OnLibraryUpdated();
    void OnCategoryChanged();
    void OnElementClicked(const LevelInfoPtr& picture);

    Inject<GameManager> _gameManager;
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
    Ref<Node> _plusMoreButton;
    Ref<Node> _noPictures;
    Ref<Node> _noBonusPictures;
    Ref<LibraryPopups> _popups;
    RoutineHandle _activation;
    bool _needUpdate = true;
};

} // namespace pelmora
