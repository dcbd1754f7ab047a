/*
 * Builds the node tree of the category strip: a masked, horizontally scrolling row of chips, and
 * beside it a fixed button that opens the full list. The scroller, the underline controller, the
 * button and its counter text are kept in members, through which the rest of the class reaches
 * them.
 */
#include "menu/library/CategoriesPanel.h"

#include "engine/canvas/graphics/Mask.h"
#include "engine/canvas/input/ScrollView.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "menu/tabs/SelectController.h"
#include "ui/kit/Kit.h"

namespace pelmora
{

namespace
{

constexpr Vec2 ListButtonSize{164, kit::TapSize};

} // namespace

void CategoriesPanel::Build()
{
    // The right inset adds up the list button's width, its margin and a gap of 12, so that chips
    // are cut off before they run under the button.
    Node& view = GetNode().AddChild<Mask>("Chips").GetNode().Fill({.right = ListButtonSize.x + kit::Margin + 12});
    Node& content = kit::Row(view, "Content", {.padding = {.left = 14}, .align = Anchor::Left}).DockLeft(0);
    // The row takes its width from its chips, and that width is what the scroll view moves over.
    content.Add<SizeFitter>(SizeFitter::Axes::Width);
    _selectController = content.AddChild<SelectController>("Underline");
    _scrollRect =
        view.Add<ScrollView>(ScrollView::Settings{.horizontal = true, .vertical = false, .edgeFade = kit::EdgeFade})
            .SetContent(content);

    kit::TapButton& list = kit::Tappable(GetNode(), "AllCategories", 0.92f).OnTap(this, &CategoriesPanel::OpenList);
    _allCategoriesButton = list.GetNode().Place(Anchor::Right, ListButtonSize, {-kit::Margin, 0}).SetActive(false);
    Node& pill = kit::Card(list.Face(), "Pill", 44).Fill(Insets::Symmetric(0, 14));
    Node& row = kit::Row(pill, "Words", {.spacing = 4, .padding = {.left = 22, .right = 10}});
    _counterText = kit::Text(row, "Count", {}, kit::Type::Strong.Sized(42));
    kit::Icon(row, "expand_more", 60, kit::Tone::SoftText);
}

} // namespace pelmora
