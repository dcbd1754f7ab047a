/*
 * Builds the marks that a picture cell lays over its preview, and stores the references through
 * which the rest of the class reaches them. The frame comes first, since it also makes the button
 * and the preview loader and returns the node that the marks hang from. The premium and timer
 * marks exist twice, once in the top strip and once in the bottom right one. No picture data is
 * read here, so the prices and the progress start without text.
 */
#include "ui/cells/CellMarks.h"
#include "ui/cells/ImageView.h"

namespace pelmora
{

using namespace kit;

namespace
{

// The caption stays empty here; the caller keeps the returned label to write the amount later.
Tag PriceTag(Node& parent, std::string name, std::string art)
{
    return Chip(parent, std::move(name), {},
                {.symbol = Sprite::Art(std::move(art)), .surface = Tone::White, .text = Tone::Ink});
}

} // namespace

void ImageView::Build()
{
    Node& marks = BuildFrame(RawImage::Fit::Cover);

    // The plate and the lock are children of this scrim, so switching this one node shows or hides
    // all three.
    _specialIconBig = Shape(marks, "Locked", Sprite::Rounded(CardRadius), Tone::Faded(Tone::Scrim, 0.42f)).GetNode();
    Node& plate = Shape(*_specialIconBig, "Plate", Sprite::Pill(), Tone::Faded(Tone::White, 0.92f)).GetNode();
    Icon(plate.Place(Anchor::Center, {170, 170}), "lock", 96, Tone::Flame);

    BuildTopMarks(marks);
    BuildBottomMarks(marks);
}

void ImageView::BuildTopMarks(Node& marks)
{
    Node& top = CellMarks::Strip(marks, "TopPanel", Anchor::TopLeft);
    _specialIcon = CellMarks::Disc(top, "Special", "local_fire_department", Tone::Flame).GetNode();
    _timerIconTop = CellMarks::Disc(top, "Timed", "timer", Tone::Sky).GetNode();
    const Tag price = PriceTag(top, "Price", "coin");
    _premiumIconTop = price.node;
    _premiumPriceText = price.label;
    // Only the node is kept, as the caption is fixed here and `SetNewIndicator` merely toggles the
    // chip.
    _newIcon = Chip(top, "New", "cell_new", {.surface = Tone::Heart, .text = Tone::White, .height = 68}).node;
    // Hangs from the marks node and not from the strip, so it is placed apart from the chips.
    _completedIcon = CellMarks::Done(marks, "Completed");
}

void ImageView::BuildBottomMarks(Node& marks)
{
    Node& left = CellMarks::Strip(marks, "BottomPanel", Anchor::BottomLeft);
    const Tag progress = Chip(left, "Progress", {},
                              {.symbol = Sprite::Ring(10),
                               .symbolTone = Tone::Faded(Tone::White, 0.3f),
                               .surface = Tone::Scrim,
                               .text = Tone::White});
    _progressObject = progress.node;
    _progressText = progress.label;
    // The gold ring is a child of the faded one and has the same width, so it covers that ring
    // clockwise as it fills.
    _progressImage = Shape(progress.symbol.GetNode(), "Fill", Sprite::Ring(10), Tone::Gold)
                         .SetFillMethod(Image::FillMethod::Clockwise);
    const Tag energy = PriceTag(left, "Energy", "energy");
    _energyIcon = energy.node;
    _energyPriceText = energy.label;

    Node& right = CellMarks::Strip(marks, "KindPanel", Anchor::BottomRight);
    _bookBonus = CellMarks::Disc(right, "FromCollection", "collections_bookmark", Tone::Accent).GetNode();
    _bonusIcon = CellMarks::Disc(right, "Bonus", "card_giftcard", Tone::Orchid);
    _premiumIconBottom = CellMarks::Disc(right, "Premium", "workspace_premium", Tone::Gold).GetNode();
    _timerIconBottom = CellMarks::Disc(right, "TimedStarted", "timer", Tone::Sky).GetNode();
    _specialAds = CellMarks::Video(right, "Video");
}

} // namespace pelmora
