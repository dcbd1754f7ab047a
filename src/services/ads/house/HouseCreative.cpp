/*
 * Holds the fixed table of house ads and builds the banner strip from one entry. The strip is
 * docked to the bottom of the canvas and has a centred row with a tinted emoji tile, two lines of
 * text and the ad mark.
 */
#include "services/ads/house/HouseCreative.h"

#include "engine/canvas/input/HitArea.h"
#include "ui/kit/Pieces.h"
#include "ui/screen/BannerArea.h"

namespace pelmora
{

using namespace kit;

const HouseCreative& HouseCreative::At(int number)
{
    // Static storage keeps the returned references valid for good; FullScreenAd holds on to one.
    static constexpr HouseCreative All[]{
        {"📚", "house_ad_collections_title", "house_ad_collections_text", Tone::Accent, Tone::Orchid},
        {"🎁", "house_ad_events_title", "house_ad_events_text", Tone::Orchid, Tone::Heart},
        {"🌅", "house_ad_daily_title", "house_ad_daily_text", Tone::Sky, Tone::Accent}};
    // With three entries, number 4 gives entry 1. A negative number turns into a huge unsigned
    // one, so the remainder still falls inside the table.
    return All[static_cast<size_t>(number) % std::size(All)];
}

void BuildHouseBanner(Node& canvas, const HouseCreative& creative)
{
    constexpr float TileSize = 108;

    Node& strip = Shape(canvas, "Strip", {}, Tone::Well).GetNode().DockBottom(0);
    strip.Add<BannerAreaHeight>();
    strip.Add<HitArea>();
    Shape(strip, "Line", {}, Tone::Line).GetNode().DockTop(3);

    Node& content = strip.AddChild("Content").Place(Anchor::Center, {ColumnWidth, TileSize});
    Node& tile = Shape(content, "Tile", Sprite::Rounded(30), Tone::Wash(creative.tone)).GetNode().DockLeft(TileSize);
    Picture(tile, "Symbol", Sprite::Emoji(creative.emoji), {72, 72});

    constexpr float TextLeft = TileSize + 28;
    constexpr float MarkWidth = 250;
    // The title stops 266 units short of the right edge to clear the mark, which is 250 wide.
    kit::Text(content, "AdTitle", creative.titleKey, Type::Strong.Sized(40).Left())
        .GetNode()
        .DockTop(56, {.left = TextLeft, .right = MarkWidth + 16});
    // The text needs no such margin: in a row 108 high it begins at 56, below the mark, which ends
    // at 50.
    kit::Text(content, "AdText", creative.textKey, Type::Caption.Sized(34).Left())
        .GetNode()
        .DockBottom(52, {.left = TextLeft});
    Node& mark =
        Shape(content, "Mark", Sprite::Ring(3), Tone::Muted).GetNode().Place(Anchor::TopRight, {MarkWidth, 50});
    kit::Text(mark, "AdMark", "house_ad_mark", Type::Caption.Sized(27)).GetNode().Fill({.left = 18, .right = 18});
}

} // namespace pelmora
