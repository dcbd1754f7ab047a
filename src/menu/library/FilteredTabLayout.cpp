/*
 * Builds the library page's node tree and keeps the category strip in place while the grid
 * scrolls. Top bar, banners, empty states, bonus tile and strip are children of the grid's header,
 * whereas the footer button belongs to the scrolled content. `UpdateHeader` moves the strip within
 * the header against the scroll, using the constants from which the layout was built.
 */
#include "menu/library/FilteredTab.h"

#include "engine/canvas/input/ScrollView.h"
#include "menu/banners/BannerScroller.h"
#include "menu/library/CategoriesPanel.h"
#include "menu/library/FindMoreButtons.h"
#include "progress/views/CoinsPanel.h"
#include "progress/views/CurrencyItemPanel.h"
#include "ui/kit/Kit.h"
#include "ui/lists/DynamicLibrary.h"
#include "ui/widgets/ScrollShadow.h"

namespace pelmora
{

namespace
{

constexpr float StripTop = kit::TopBarHeight + BannerScroller::Height;
// The strip's pivot is its centre, hence the half height; y is negative below the top.
constexpr float StripY = -StripTop - CategoriesPanel::Height / 2;
constexpr float HeaderHeight = StripTop + CategoriesPanel::Height + 24;
constexpr float EmptyStateHeight = 1000;

} // namespace

void FilteredTab::Build()
{
    // The offsets keep the rows clear of the header above and of the footer button below.
    _dynamicLibrary = kit::SafeContent(GetNode()).AddChild<DynamicLibrary>(
        "Pictures", ListSettings{.topOffset = HeaderHeight, .bottomOffset = FindMoreFooterHeight});
    Node& header = _dynamicLibrary->Header();

    const kit::TopBar bar(header, kit::Raw("Pelmora"));
    _topPanel = bar.Trailing();
    _energyPanel = _topPanel->AddChild<EnergyPanel>("Energy");
    _livesPanel = _topPanel->AddChild<LivesPanel>("Lives");
    _coinsPanel = _topPanel->AddChild<CoinsPanelAnimation>("Coins");

    _bannerScroller =
        header.AddChild("Banners").DockTop(BannerScroller::Height, {.top = kit::TopBarHeight}).Add<BannerScroller>();
    BuildEmptyStates(header);
    _findMoreButton = FindMoreFooter(*_dynamicLibrary).SetActive(false);
    _plusMoreButton = header.AddChild("PlusMore").SetActive(false).Add<PlusMoreButton>(*_dynamicLibrary);
    // Added last, so that the strip follows the siblings it passes over once it is pinned.
    BuildStrip(header);
}

void FilteredTab::BuildStrip(Node& header)
{
    _categoriesParent =
        header.AddChild("Categories").DockTop(CategoriesPanel::Height).SetPivot(Anchor::Center).SetY(StripY);

    // What the pictures slide under once the strip has stopped; it reaches the top of the page.
    const float overhang = -CATEGORIES_PANEL_TOP_OFFSET - CategoriesPanel::Height / 2;
    // Negative insets let the shelf stick out of its parent. For a strip 100 high, the pinned
    // centre at -93 would leave 93 - 50 = 43 above it, and the top inset would be -45, two more
    // than the gap.
    Node& shelf = _categoriesParent->AddChild("Shelf").Fill({.top = -overhang - 2, .bottom = -10});
    kit::DropShadow(shelf, 0);
    kit::Backdrop(shelf);
    _scrollShadow = shelf.Add<ScrollShadow>();
    _scrollShadow->OnValueChanged(false);

    _categoriesPanel = _categoriesParent->AddChild<CategoriesPanel>("Strip");
}

void FilteredTab::BuildEmptyStates(Node& header)
{
    const auto add = [&](const char* name, const char* emoji, const char* title, const char* text) -> Node& {
        Node& place = header.AddChild(name).DockTop(EmptyStateHeight, {.top = HeaderHeight});
        Node& column = kit::EmptyState(place, "Message", emoji, title, text);
        // Right under the strip, so that a short window shows all of it.
        column.Place(Anchor::Top, {kit::MessageWidth, 0});
        kit::Gap(column, 12);
        FindMoreButton(column);
        // Both states start hidden; `ShowPictures` picks the one to show.
        return place.SetActive(false);
    };
    _noPictures = add("NoPictures", "🔍", "library_empty_title", "library_empty_text");
    _noBonusPictures = add("NoBonusPictures", "🎁", "library_no_bonus_title", "library_no_bonus_text");
}

void FilteredTab::UpdateHeader()
{
    // The header travels with the content, so subtracting the content's y cancels the scroll. If
    // `StripY` were -400, a content y of 200 would give -293, and the lower value, -400, would let
    // the strip scroll along. A content y of 400 would give -493, which holds the strip 93 below
    // the top.
    const float pinnedY = CATEGORIES_PANEL_TOP_OFFSET - _dynamicLibrary->Scroll().Content().Position().y;
    _categoriesParent->SetY(std::min(StripY, pinnedY));
    // The same comparison as above, so the shadow appears exactly when the strip is pinned.
    _scrollShadow->OnValueChanged(pinnedY < StripY);
}

} // namespace pelmora
