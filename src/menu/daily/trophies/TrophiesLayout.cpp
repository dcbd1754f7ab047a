/*
 * Builds the node trees of the trophy subtab, its month panels, their trophies and the progress
 * track. Each OnCreated fills the Ref members that Initialize, SetStatus and ChangeYear later use
 * without checking, so it has to run before them. Earned and unearned looks are both built here as
 * separate nodes, and later updates only switch between them.
 */
#include "engine/canvas/input/ScrollView.h"
#include "engine/canvas/layout/GridLayout.h"
#include "menu/daily/trophies/DailyMonthTrophiesPanel.h"
#include "menu/daily/trophies/DailyProgressPanel.h"
#include "menu/daily/trophies/DailyTrophiesSubtab.h"
#include "ui/kit/Kit.h"
#include "ui/theme/switchers/ColorSwitcher.h"

namespace pelmora
{

using namespace kit;

namespace
{

// The rank indexes a table of three without a check, so it must be 0 to 2. An unearned trophy is
// the same picture at 35% opacity.
Node& Trophy(Node& parent, size_t rank, float size, bool earned)
{
    constexpr const char* Emoji[]{"🥉", "🥈", "🏆"};
    constexpr float UnearnedAlpha = 0.35f;

    Image& trophy = Picture(parent, earned ? "Earned" : "Unearned", Sprite::Emoji(Emoji[rank]), {size, size});
    return trophy.SetAlpha(earned ? 1 : UnearnedAlpha).GetNode();
}

/// A stop on the track, under its trophy.
Node& Milestone(Node& marker, size_t rank, bool earned)
{
    Node& look = marker.AddChild(earned ? "Activated" : "Deactivated");
    Paint(Picture(look, "Stop", Sprite::Pill(), {46, 46}), earned ? Tone::Accent : Tone::Line);
    Trophy(look, rank, 106, earned).SetY(88);
    return look;
}

} // namespace

void DailyProgressPanel::OnCreated()
{
    // Shares of the track's width: stretch i runs from Ends[i] to Ends[i + 1], so the second
    // covers 0.2 to 0.56. They are fixed, whatever the month's day goals are.
    constexpr float Ends[]{0, 0.2f, 0.56f, 1};

    Node& track = GetNode().AddChild("Track").DockBottom(22, {.left = 56, .right = 100, .bottom = 80});
    for (size_t i = 0; i < _stretches.size(); ++i)
    {
        _stretches[i].fill = Meter(track, "Stretch");
        // The anchors go on the fill's parent, so that the meter as a whole, not just its fill,
        // spans the share.
        _stretches[i].fill->Parent()->SetAnchors({Ends[i], 0}, {Ends[i + 1], 1});
    }
    // A second loop, so that the markers come after all the meters among the track's children.
    for (size_t i = 0; i < _stretches.size(); ++i)
    {
        Node& marker = track.AddChild("Marker").Place({Ends[i + 1], 0.5f}, {120, 60}).SetPivot(Anchor::Center);
        // Both looks sit in the same place, and Initialize activates exactly one of them.
        _stretches[i].rewardActivated = Milestone(marker, i, true);
        _stretches[i].rewardDeactivated = Milestone(marker, i, false);
        _stretches[i].days = Text(marker, "Days", {}, Type::Caption.Sized(36));
        // The trophy's y is 88 and this one is -54, which puts the two on opposite sides of the
        // stop.
        _stretches[i].days->GetNode().SetY(-54);
    }
}

void DailyTrophyItem::OnCreated()
{
    constexpr float Radius = 34;

    Node& tile = Fix(GetNode(), 120, 120);
    // Background and border each get a switcher of their own, and SetStatus gives both the same
    // flag.
    _bgColorSwitcher = tile.AddChild<Image>("Background", Sprite::Rounded(Radius))
                           .GetNode()
                           .Add<ColorSwitcher>(Tone::Wash(Tone::Gold), Tone::Well);
    _borderColorSwitcher =
        tile.AddChild<Image>("Border", Sprite::Outline(Radius, 4)).GetNode().Add<ColorSwitcher>(Tone::Gold, Tone::Line);
    _iconActive = Trophy(tile, _rank, 90, true);
    _iconDeactive = Trophy(tile, _rank, 80, false);
    _star =
        Shape(tile, "Star", Sprite::Art("star"), Tone::Gold).GetNode().Place(Anchor::BottomRight, {46, 46}, {14, -10});
}

void DailyMonthTrophiesPanel::OnCreated()
{
    Node& card = Card(GetNode(), "Card");
    _title = Text(card, "Month", {}, Type::Strong.Sized(42));
    _title->GetNode().DockTop(80, {.left = Margin, .top = 4, .right = Margin});

    Node& row = Row(card, "Trophies", {.spacing = 20}).Fill({.top = 80, .bottom = 20});
    // The index becomes the trophy's rank, and Initialize compares the same index with the goals,
    // so the order here must match that of DaysToReward.
    for (int rank = 0; rank < std::ssize(_trophies); ++rank)
        _trophies[rank] = row.AddChild<DailyTrophyItem>("Trophy", rank);
}

void DailyTrophiesSubtab::OnCreated()
{
    constexpr float HeaderHeight = 150;

    // The list starts HeaderHeight down, which leaves room for the header of the same height added
    // below.
    _scrollRect = ScrollColumn(GetNode().AddChild("List").Fill({.top = HeaderHeight}), "Scroll");
    Node& content = _scrollRect->Content().DockTop(0, Insets::Symmetric(Margin, 0));
    content.Get<VerticalLayout>()->SetPadding({.top = 12, .bottom = Margin});
    Node& grid =
        content
            .AddChild<GridLayout>("Months", GridSettings{.columns = 2, .cellSize = {0, 222}, .spacing = {Margin, 24}})
            .GetNode();
    // Creation order is calendar order: ChangeYear gives the first panel January and the last
    // December.
    for (Ref<DailyMonthTrophiesPanel>& panel : _monthTrophiesPanels)
        panel = grid.AddChild<DailyMonthTrophiesPanel>("MonthTrophies");

    Node& header = GetNode().AddChild("Header").DockTop(HeaderHeight, Insets::Symmetric(Margin, 0));
    _title = Text(header, "Year", {}, Type::Heading);
    // Makes a round button on one side of the header and returns its node, which ChangeYear hides
    // when there is no year to go to on that side.
    const auto arrow = [&](std::string name, std::string icon, Vec2 side, auto handler) -> Node& {
        return Round(header, std::move(name), std::move(icon))
            .OnTap(this, handler)
            .GetNode()
            .Place(side, {TapSize, TapSize});
    };
    _preYearButton = arrow("PreviousYear", "chevron_left", Anchor::Left, &DailyTrophiesSubtab::OnClickPreYear);
    _nextYearButton = arrow("NextYear", "chevron_right", Anchor::Right, &DailyTrophiesSubtab::OnClickNextYear);
}

} // namespace pelmora
