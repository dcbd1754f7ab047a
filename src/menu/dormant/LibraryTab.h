#pragma once

#include "menu/banners/BannerScroller.h"
#include "menu/dormant/LibrarySubtabController.h"
#include "menu/library/CategoriesPanel.h"
#include "ui/views/MenuWindowTab.h"

namespace pelmora
{

class ScrollShadow;

/// A library page that sorts its pictures into subtabs: all, bonus, in progress and completed. The subtabs share one
/// header, which follows whichever grid is showing. The menu uses `FilteredTab` instead.
class LibraryTab : public MenuWindowTab
{
public:
    static constexpr float BannersTop = 33;
    static constexpr float HeaderHeight =
        BannersTop + BannerScroller::Height + CategoriesPanel::Height + SubtabController::Height + 36;

    MenuWindowTabType TabType() const override { return MenuWindowTabType::Library; }
    void OnActivate(bool silent) override;
    void OnDeactivate() override;
    void MoveToTop() override { _subtabController->MoveToTop(); }

protected:
    void OnCreated() override;

private:
    void Build();
    void BuildSubtabs(Node& parent);
    void UpdateHeader();
    Routine UpdateHeaderSoon();

    Ref<LibrarySubtabController> _subtabController;
    std::vector<Ref<ScrollView>> _scrollRects;
    Ref<Node> _header;
    Ref<BannerScroller> _bannerScroller;
    Ref<CategoriesPanel> _categoriesPanel;
    Ref<ScrollShadow> _scrollShadow;
};

} // namespace pelmora
