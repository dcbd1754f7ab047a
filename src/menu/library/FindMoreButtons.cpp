/*
 * Offers the social page in three forms: a plain button, the same button as a grid's footer, and a
 * tile in a grid's first slot. The footer only repositions the plain button, while the tile takes
 * its size and place from the grid and fits itself again when the grid scrolls or changes its
 * dimensions.
 */
#include "menu/library/FindMoreButtons.h"

#include "engine/canvas/input/ScrollView.h"
#include "services/links/LinkHelper.h"
#include "ui/lists/DimensionEvents.h"
#include "ui/lists/RecyclingList.h"

namespace pelmora
{

kit::PillButton& FindMoreButton(Node& parent)
{
    kit::PillButton& button = kit::Pill(parent, "FindMore", "library_find_more",
                                        {.style = kit::ButtonStyle::Secondary, .icon = "open_in_new"});
    button.OnTap(&button, [] { LinkHelper::OpenSocialPage(); });
    return button;
}

Node& FindMoreFooter(RecyclingList& grid)
{
    Node& button = FindMoreButton(grid.Scroll().Content()).GetNode();
    // `FindMoreFooterHeight` exceeds the button by 110, so an offset of 55 leaves equal room above
    // and below it.
    return button.Place(Anchor::Bottom, {kit::ButtonWidth, kit::ButtonHeight}, {0, 55}).SetAsFirstSibling();
}

PlusMoreButton::PlusMoreButton(RecyclingList& grid) : TapButton(0.97f), _grid(grid) {}

void PlusMoreButton::OnCreated()
{
    TapButton::OnCreated();
    kit::Shape(Face(), "Surface", Sprite::Rounded(kit::CardRadius), kit::Tone::Wash(kit::Tone::Accent));
    Node& column = kit::Column(Face(), "Words", {.spacing = 12, .padding = Insets::All(kit::Margin)});
    kit::Icon(column, "add_circle", 150, kit::Tone::AccentText);
    kit::Text(column, "Label", "library_plus_more", kit::Type::Strong.Tinted(kit::Tone::AccentText).Wrapped());

    OnTap(this, [] { LinkHelper::OpenSocialPage(); });
    _grid->GetNode().Add<DimensionEvents>().OnDimensionsChange.Subscribe(this, &PlusMoreButton::FitFirstSlot);
    // A grid that has only just been made learns the size of its cells a little later.
    _grid->OnScrolled.Subscribe(this, &PlusMoreButton::FitFirstSlot);
}

void PlusMoreButton::FitFirstSlot()
{
    constexpr float Inset = 30;
    const float pitch = _grid->CellSize().x;
    // Cells may not have their size yet; at a width of 0 the side would otherwise be -30.
    const float side = std::max(pitch - Inset, 0.0f);
    // Half a cell left of the middle is the centre of the first column in a grid of two. A cell
    // width of 500 gives a side of 470 centred at -250. The y puts the tile at the header's lower
    // edge, where the rows begin.
    GetNode().Place(Anchor::Top, {side, side}, {-pitch / 2, -_grid->Header().Size().y});
}

} // namespace pelmora
