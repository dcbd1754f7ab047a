/*
 * Builds the contents of the tutorial windows: a shared paged frame, the pictures for its pages,
 * and one plain dialog. PagedExplanationWindow::Build lays out the frame and calls the subclass's
 * BuildPages, where a call to Plate adds one page to the node it is given. The number of those
 * children then sets the number of dots, so the pages have to exist before the dots are made.
 * ShowDots later repaints the dots whenever the window changes its page.
 */
#include "engine/canvas/graphics/Mask.h"
#include "ui/cells/CellMarks.h"
#include "ui/kit/Kit.h"
#include "windows/explanations/DailyTutorialWindow.h"
#include "windows/explanations/EventHintTutorialWindow.h"
#include "windows/explanations/EventsTutorialWindow.h"

namespace pelmora
{

using namespace kit;

namespace
{

// The slot in Build is 60 taller than this, and the pages are inset by 50 and 10, which leaves
// them exactly 460 high.
constexpr Vec2 StageSize{780, 460};

/// The tinted plate that a page's picture stands on.
Node& Plate(Node& pages, ThemedColor tone)
{
    // The plate is a direct child of `pages`, so one call makes one page and the order of calls is
    // the order of reading.
    return Shape(pages, "Page", Sprite::Rounded(CardRadius), Tone::Wash(tone)).GetNode();
}

Node& Emoji(Node& parent, const char* emoji, float size, Vec2 place = {})
{
    return Picture(parent, "Emoji", Sprite::Emoji(emoji), {size, size}).GetNode().SetPosition(place);
}

/// A small card with a symbol, as a stand-in for a picture or an item.
Node& Tile(Node& parent, const char* emoji, float size, Vec2 place, float degrees = 0)
{
    // The corner value and the symbol grow with the tile: a size of 240 gives 40 for the corner
    // and 148.8 for the symbol.
    Node& tile = Card(parent, "Tile", size / 6).Place(Anchor::Center, {size, size}, place).SetRotation(degrees);
    Emoji(tile, emoji, size * 0.62f);
    return tile;
}

void MarkDone(Node& tile)
{
    CellMarks::Done(tile, "Done").SetPosition({24, 24});
}

/// Two weeks of a calendar in which most days are complete.
void Calendar(Node& plate)
{
    // Ten days in five columns make the two rows. Both constants count from 0 in the loop, so
    // Today = 7 is the disc that reads 8.
    constexpr int Days = 10;
    constexpr int Today = 7;
    Node& sheet = Card(plate, "Calendar").Fill(Insets::Symmetric(50, 64));
    sheet.Add<GridLayout>(
        GridSettings{.columns = 5, .cellSize = {104, 104}, .spacing = {24, 36}, .align = Anchor::Center});
    for (int day = 0; day < Days; ++day)
    {
        // Days 0 to 2 and 4 to 6 get a star. Day 3 is left out as a missed one and shows a plain
        // 4, while days 8 and 9 are still to come and show 9 and 10.
        const bool done = day < Today && day != 3;
        Node& disc = Shape(sheet, "Day", Sprite::Pill(),
                           done           ? Tone::Gold
                           : day == Today ? Tone::Accent
                                          : Tone::Well)
                         .GetNode();
        if (done)
            Picture(disc, "Star", Sprite::Art("star"), {62, 62});
        else
            Text(disc, "Number", Raw(std::to_string(day + 1)),
                 Type::Strong.Tinted(day == Today ? Tone::White : Tone::SoftText));
    }
}

/// A meadow with a butterfly to be found; `found` rings it.
void Meadow(Node& plate, bool found)
{
    // The butterfly, its ring and the pointer share this point, so moving it moves all three. The
    // pointer lands at (230, -30).
    constexpr Vec2 Butterfly{150, 80};
    Shape(plate, "Grass", Sprite::Rounded(CardRadius), Tone::Faded(Tone::Success, 0.45f)).GetNode().DockBottom(170);
    Emoji(plate, "🌳", 230, {-240, 10});
    Emoji(plate, "🏡", 190, {-30, -20});
    Emoji(plate, "☀️", 100, {300, 160});
    Emoji(plate, "🌷", 90, {130, -140});
    Emoji(plate, "🐇", 120, {270, -120});
    Emoji(plate, "🦋", found ? 110 : 80, Butterfly);
    if (found)
        Shape(plate, "Ring", Sprite::Ring(14), Tone::Orchid).GetNode().Place(Anchor::Center, {180, 180}, Butterfly);
    Emoji(plate, found ? "👆" : "🔍", 120, Butterfly + Vec2{80, -110});
}

} // namespace

void PagedExplanationWindow::Build()
{
    Dialog dialog(*this, {});
    _titleText = dialog.Title();
    _descriptionText = dialog.Text();
    // Of one height on every page, so that the button stays under the finger.
    Fix(_titleText->GetNode(), {}, 100);
    Fix(_descriptionText->GetNode(), {}, 190);

    // The stage is added to the body after the title exists, then takes over the title's index, so
    // the picture comes before the title.
    Node& slot = Fix(dialog.Body().AddChild("Stage"), StageSize.x, StageSize.y + 60)
                     .SetSiblingIndex(_titleText->GetNode().SiblingIndex());
    _scrollSnap = slot.AddChild("Pages").Fill({.top = 50, .bottom = 10});
    // PageCount counts the children made here, so this call must stay ahead of the loop that adds
    // the dots.
    BuildPages(*_scrollSnap);

    Gap(dialog.Body(), 24);
    _dots = Fix(Row(dialog.Body(), "Dots", {.spacing = 16}), {}, 20);
    for (int i = 0; i < PageCount(); ++i)
        Shape(*_dots, "Dot", Sprite::Pill(), Tone::Muted);

    // The caption is empty because ShowPage sets it for each page.
    PillButton& next = dialog.Primary("Next", {});
    next.OnTap(this, &PagedExplanationWindow::OnNext);
    _buttonText = next.Caption();
    // The cross counts as leaving early. ShowPage hides it on the last page, where the button
    // leaves with true instead.
    _closeButton = dialog.Cross().OnTap(this, [this] { Leave(false); }).GetNode();
}

// Widens the current page's dot to 52 and paints it in the accent tone, and returns the others to
// 20 and muted. It indexes the dots by page, so there must be one dot for each page.
void PagedExplanationWindow::ShowDots(int page)
{
    for (int i = 0; i < PageCount(); ++i)
        Paint(*Fix(*_dots->Children()[i], i == page ? 52 : 20, 20).Get<Image>(),
              i == page ? Tone::Accent : Tone::Muted);
}

void DailyTutorialWindow::BuildPages(Node& pages)
{
    Node& five = Plate(pages, Tone::Sky);
    const char* subjects[]{"🐠", "🏰", "🧁", "🚀", "🌻"};
    // The outer tiles are added first and the middle one last, so that each lies over its outer
    // neighbour.
    for (const int i : {0, 4, 1, 3, 2})
    {
        // The tiles form a fan whose height falls with the square of the distance from the middle.
        // For i = 0 this is -2, giving x = -270, y = 20 - 64 = -44 and a turn of 18; i = 4 mirrors
        // it, and i = 2 stands upright at (0, 20).
        const float fromMiddle = static_cast<float>(i - 2);
        Tile(five, subjects[i], i == 2 ? 240 : 190, {fromMiddle * 135, 20 - fromMiddle * fromMiddle * 16},
             -fromMiddle * 9);
    }

    Calendar(Plate(pages, Tone::Accent));

    Node& trophies = Plate(pages, Tone::Gold);
    // The rays are 920 across and the stage is 780 by 460, so the mask is what keeps them inside
    // the plate.
    Rays(trophies.AddChild<Mask>("Glow", CardRadius).GetNode(), 920, Tone::Faded(Tone::Gold, 0.16f));
    Emoji(trophies, "🥉", 170, {-235, -40});
    Emoji(trophies, "🥈", 170, {235, -40});
    Emoji(trophies, "🏆", 270);
}

void EventsTutorialWindow::BuildPages(Node& pages)
{
    // The same scene is used twice, first while searching and then with the butterfly ringed, so
    // the two pages read as before and after.
    Meadow(Plate(pages, Tone::Sky), false);
    Meadow(Plate(pages, Tone::Sky), true);

    Node& items = Plate(pages, Tone::Orchid);
    // Two items are marked as found and the third stays a question mark, which shows a collection
    // in progress.
    MarkDone(Tile(items, "🦋", 200, {-236, 0}));
    MarkDone(Tile(items, "🍄", 200, {}));
    Tile(items, "❔", 200, {236, 0});

    Node& prize = Plate(pages, Tone::Gold);
    Rays(prize.AddChild<Mask>("Glow", CardRadius).GetNode(), 920, Tone::Faded(Tone::Gold, 0.16f));
    Tile(prize, "🏞️", 260, {110, 20}, -8);
    Emoji(prize, "🎁", 240, {-110, -20});
}

// This window has no pages, so its texts have fixed keys and its one main button goes straight to
// OnShowClicked.
void EventHintTutorialWindow::Build()
{
    Dialog dialog(*this, {.emoji = "🔍",
                          .tone = Tone::Orchid,
                          .title = "event_hint_window_title",
                          .text = "event_hint_window_description"});
    dialog.Primary("Show", "event_hint_window_btn", "smart_display")
        .OnTap(this, &EventHintTutorialWindow::OnShowClicked);
    dialog.CloseButton();
}

} // namespace pelmora
