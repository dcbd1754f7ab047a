#include "menu/library/FilteredTab.h"

#include "engine/canvas/input/ScrollView.h"
#include "menu/banners/BannerScroller.h"
#include "menu/library/CategoriesPanel.h"
#include "progress/views/CoinsPanel.h"
#include "progress/views/CurrencyItemPanel.h"
#include "services/links/LinkHelper.h"
#include "ui/kit/Kit.h"
#include "ui/lists/DimensionEvents.h"
#include "ui/lists/DynamicLibrary.h"
#include "ui/widgets/ScrollShadow.h"

namespace pelmora
{

namespace
{

constexpr float StripTop = kit::TopBarHeight + BannerScroller::Height;
constexpr float StripY = -StripTop - CategoriesPanel::Height / 2;
constexpr float HeaderHeight = StripTop + CategoriesPanel::Height + 24;
constexpr float FooterHeight = kit::ButtonHeight + 110;
constexpr float EmptyStateHeight = 1000;
constexpr float PlusMoreInset = 30;

kit::PillButton& FindMoreButton(Node& parent)
{
    kit::PillButton& button = kit::Pill(parent, "FindMore", "library_find_more",
                                        {.style = kit::ButtonStyle::Secondary, .icon = "open_in_new"});
    button.OnTap(&button, [] { LinkHelper::OpenSocialPage(); });
    return button;
}

} // namespace

void FilteredTab::Build()
{
    _dynamicLibrary = kit::SafeContent(GetNode()).AddChild<DynamicLibrary>(
        "Pictures", ListSettings{.topOffset = HeaderHeight, .bottomOffset = FooterHeight});
    Node& header = _dynamicLibrary->Header();

    const kit::TopBar bar(header, kit::Raw("Pelmora"));
    _topPanel = bar.Trailing();
    _energyPanel = _topPanel->AddChild<EnergyPanel>("Energy");
    _livesPanel = _topPanel->AddChild<LivesPanel>("Lives");
    _coinsPanel = _topPanel->AddChild<CoinsPanelAnimation>("Coins");

    _bannerScroller =
        header.AddChild("Banners").DockTop(BannerScroller::Height, {.top = kit::TopBarHeight}).Add<BannerScroller>();
    BuildEmptyStates(header);
    BuildFindMoreButtons(header);
    BuildStrip(header);
}

void FilteredTab::BuildStrip(Node& header)
{
    _categoriesParent =
        header.AddChild("Categories").DockTop(CategoriesPanel::Height).SetPivot(Anchor::Center).SetY(StripY);

    // What the pictures slide under once the strip has stopped; it reaches the top of the page.
    const float overhang = -CATEGORIES_PANEL_TOP_OFFSET - CategoriesPanel::Height / 2;
    Node& shelf = _categoriesParent->AddChild("Shelf").Fill({.top = -overhang - 2, .bottom = -10});
    kit::DropShadow(shelf, 0);
    kit::Backdrop(shelf);
    _scrollShadow = shelf.Add<ScrollShadow>();
    _scrollShadow->SetShown(false);

    _categoriesPanel = _categoriesParent->AddChild<CategoriesPanel>("Strip");
}

void FilteredTab::BuildEmptyStates(Node& header)
{
    const auto add = [&](const char* name, const char* emoji, const char* title, const char* text) -> Node& {
        Node& place = header.AddChild(name).DockTop(EmptyStateHeight, {.top = HeaderHeight});
        Node& column = kit::EmptyState(place, "Message", emoji, title, text);
        kit::Gap(column, 12);
        FindMoreButton(column);
        return place.SetActive(false);
    };
    _noPictures = add("NoPictures", "🔍", "library_empty_title", "library_empty_text");
    _noBonusPictures = add("NoBonusPictures", "🎁", "library_no_bonus_title", "library_no_bonus_text");
}

void FilteredTab::BuildFindMoreButtons(Node& header)
{
    _findMoreButton = FindMoreButton(_dynamicLibrary->Scroll().Content()).GetNode();
    _findMoreButton->Place(Anchor::Bottom, {kit::ButtonWidth, kit::ButtonHeight}, {0, 55})
        .SetAsFirstSibling()
        .SetActive(false);

    kit::TapButton& plus = kit::Tappable(header, "PlusMore").OnTap(this, [] { LinkHelper::OpenSocialPage(); });
    kit::Shape(plus.Face(), "Surface", Sprite::Rounded(kit::CardRadius), kit::Tone::Wash(kit::Tone::Accent));
    Node& column = kit::Column(plus.Face(), "Words", {.spacing = 12, .padding = Insets::All(kit::Margin)});
    kit::Icon(column, "add_circle", 150, kit::Tone::AccentText);
    kit::Text(column, "Label", "library_plus_more", kit::Type::Strong.Tinted(kit::Tone::AccentText).Wrapped());
    _plusMoreButton = plus.GetNode().SetActive(false);

    _dynamicLibrary->GetNode().Add<DimensionEvents>().OnDimensionsChange.Subscribe(this,
                                                                                   &FilteredTab::PlacePlusMoreButton);
}

void FilteredTab::PlacePlusMoreButton()
{
    const float pitch = _dynamicLibrary->CellSize().x;
    const float side = std::max(pitch - PlusMoreInset, 0.0f);
    _plusMoreButton->Place(Anchor::Top, {side, side}, {-pitch / 2, -HeaderHeight});
}

void FilteredTab::UpdateHeader()
{
    const float pinnedY = CATEGORIES_PANEL_TOP_OFFSET - _dynamicLibrary->Scroll().Content().Position().y;
    _categoriesParent->SetY(std::min(StripY, pinnedY));
    _scrollShadow->SetShown(pinnedY < StripY);
}

} // namespace pelmora
