/*
 * Creates the nodes of the collections page and of one tile in its list. The page gets three
 * panels in its top bar, then a body that holds the list and two empty-state messages. The list
 * makes its tiles as UIBookItem cells, whose own Build adds a cover, a caption and state marks.
 * Both methods keep references to the parts that change later.
 */
#include "menu/collections/BooksTabPage.h"
#include "menu/collections/UIBookItem.h"
#include "progress/views/CoinsPanel.h"
#include "progress/views/CurrencyItemPanel.h"
#include "ui/cells/CellMarks.h"
#include "ui/kit/Kit.h"
#include "ui/lists/DynamicLibrary.h"

namespace pelmora
{

namespace
{

constexpr float CoverBorder = 14;
constexpr float CaptionHeight = 140;

} // namespace

void BooksTabPage::Build()
{
    kit::Page page(GetNode(), "menu_tab_collections");
    _energyPanel = page.bar.Trailing().AddChild<EnergyPanel>("Energy");
    _livesPanel = page.bar.Trailing().AddChild<LivesPanel>("Lives");
    _coinsPanel = page.bar.Trailing().AddChild<CoinsPanel>("Coins");

    _booksLibrary = page.body.AddChild<BooksDynamicLibrary>("Books", MakeCell<UIBookItem>, UIBookItem::AspectRatio);
    _noBooks = kit::EmptyState(page.body, "NoCollections", "📚", "collections_empty_title", "collections_empty_text");
    _offline = kit::EmptyState(page.body, "Offline", "📡", "no_connection_window_title", "collections_offline_text");
}

void UIBookItem::Build()
{
    Node& marks = BuildFrame(RawImage::Fit::Cover);
    // Unlike a picture, an unlocked collection opens without its cover.
    _button->OnTap(this, &UIBookItem::OnTap);

    // The corners are rounded by half the border less than the card's own, 7 for a border of 14.
    constexpr float Radius = kit::CardRadius - CoverBorder / 2;
    constexpr Insets CoverMargins{CoverBorder, CoverBorder, CoverBorder, CaptionHeight};
    Node& cover = _preview->Image().SetCornerRadius(Radius).GetNode().Fill(CoverMargins);
    // The blank has the cover's margins and corners and takes over its sibling index, so it lies
    // behind the cover and shows while there is no picture.
    kit::Shape(*cover.Parent(), "Blank", Sprite::Rounded(Radius), kit::Tone::Well)
        .GetNode()
        .Fill(CoverMargins)
        .SetSiblingIndex(cover.SiblingIndex());

    Node& caption = marks.AddChild("Caption").DockBottom(CaptionHeight, Insets::Symmetric(40, 0));
    _title = kit::Text(caption, "Title", {}, kit::Type::Heading.Left());
    _title->GetNode().Fill({.right = CellMarks::Size + kit::Margin});

    const auto mark = [&](const char* name, const char* icon, ThemedColor tone) -> Node& {
        return CellMarks::Disc(caption, name, icon, tone)
            .GetNode()
            .Place(Anchor::Right, {CellMarks::Size, CellMarks::Size});
    };
    // Chevron, lock and tick share one place at the caption's right end, which the title's right
    // inset keeps free.
    kit::Icon(caption, "chevron_right", CellMarks::Size, kit::Tone::Muted)
        .GetNode()
        .Place(Anchor::Right, {CellMarks::Size, CellMarks::Size});
    _lockIcon = mark("Lock", "lock", kit::Tone::Accent);
    _completedMark = mark("Completed", "check", kit::Tone::Success);
}

} // namespace pelmora
