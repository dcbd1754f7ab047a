/*
 * Builds the node tree of the library page: a parent for the grids, then the header with banners,
 * category strip and tab buttons, and last a shadow at the top edge. Each subtab is registered
 * with its button and its scroll view, so that the page can switch between grids and follow their
 * scrolling.
 */
#include "menu/dormant/LibraryTab.h"

#include "menu/dormant/BonusBadge.h"
#include "menu/dormant/LibraryAllImagesSubtab.h"
#include "menu/dormant/LibraryBonusSubtab.h"
#include "menu/dormant/LibraryCompletedSubtab.h"
#include "menu/dormant/LibraryInProgressSubtab.h"
#include "menu/tabs/LibrarySubtabButton.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/ScrollShadow.h"

namespace pelmora
{

void LibraryTab::Build()
{
    // Each row starts where the one above it ends. HeaderHeight adds up the same parts, so a row
    // added here has to be counted there too.
    constexpr float StripTop = BannersTop + BannerScroller::Height;
    constexpr float ButtonsTop = StripTop + CategoriesPanel::Height;

    Node& safe = kit::SafeContent(GetNode());
    Node& subtabs = safe.AddChild("Subtabs");
    _header = safe.AddChild("Header").DockTop(HeaderHeight);
    _bannerScroller =
        _header->AddChild("Banners").DockTop(BannerScroller::Height, {.top = BannersTop}).Add<BannerScroller>();
    _categoriesPanel = _header->AddChild("Categories")
                           .DockTop(CategoriesPanel::Height, {.top = StripTop})
                           .AddChild<CategoriesPanel>("Strip");
    _subtabController = _header->AddChild("Buttons")
                            .DockTop(SubtabController::Height, {.top = ButtonsTop})
                            .AddChild<LibrarySubtabController>("Row");
    // Has to follow the creation of the subtab controller, whose node receives the buttons.
    BuildSubtabs(subtabs);

    // The strip is one margin high and starts one margin above the safe area, so its lower edge
    // meets the top of the content.
    Node& edge = safe.AddChild("TopEdge").DockTop(kit::Margin, {.top = -kit::Margin});
    kit::DropShadow(edge, 0);
    _scrollShadow = edge.Add<ScrollShadow>();
    _scrollShadow->OnValueChanged(false);
}

void LibraryTab::BuildSubtabs(Node& parent)
{
    const auto add = [&](LibrarySubtab& subtab, const char* title) -> TabButton& {
        auto& button =
            _subtabController->GetNode().AddChild<LibrarySubtabButton>("Subtab." + subtab.GetNode().Name(), title);
        _subtabController->AddSubtab(subtab, button);
        _scrollRects.push_back(subtab.Scroll());
        return button.Widget();
    };

    add(parent.AddChild<LibraryAllImagesSubtab>("All"), "library_subtab_all");
    auto& bonus = parent.AddChild<LibraryBonusSubtab>("Bonus");
    TabButton& bonusButton = add(bonus, "library_subtab_bonus");
    // The badge sits on the button's node, while the bonus subtab is handed a reference to it.
    bonus.SetBadge(bonusButton.GetNode().Add<BonusBadge>(bonusButton));
    add(parent.AddChild<LibraryInProgressSubtab>("InProgress"), "library_subtab_in_progress");
    add(parent.AddChild<LibraryCompletedSubtab>("Completed"), "library_subtab_completed");
}

} // namespace pelmora
