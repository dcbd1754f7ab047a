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
    Trophy(look, rank, 112, earned).SetY(92);
    return look;
}

} // namespace

void DailyProgressPanel::OnCreated()
{
    constexpr float Ends[]{0, 0.2f, 0.56f, 1};

    Node& track = GetNode().AddChild("Track").DockBottom(22, {.left = 56, .right = 100, .bottom = 84});
    for (size_t i = 0; i < _stretches.size(); ++i)
    {
        _stretches[i].fill = Meter(track, "Stretch");
        _stretches[i].fill->Parent()->SetAnchors({Ends[i], 0}, {Ends[i + 1], 1});
    }
    for (size_t i = 0; i < _stretches.size(); ++i)
    {
        Node& marker = track.AddChild("Marker").Place({Ends[i + 1], 0.5f}, {120, 60}).SetPivot(Anchor::Center);
        _stretches[i].rewardActivated = Milestone(marker, i, true);
        _stretches[i].rewardDeactivated = Milestone(marker, i, false);
        _stretches[i].days = Text(marker, "Days", {}, Type::Caption.Sized(36));
        _stretches[i].days->GetNode().SetY(-54);
    }
}

void DailyTrophyItem::OnCreated()
{
    constexpr float Radius = 34;

    Node& tile = Fix(GetNode(), 136, 136);
    _bgColorSwitcher = tile.AddChild<Image>("Background", Sprite::Rounded(Radius)).GetNode().Add<ColorSwitcher>(Tone::Wash(Tone::Gold), Tone::Well);
    _borderColorSwitcher = tile.AddChild<Image>("Border", Sprite::Outline(Radius, 4)).GetNode().Add<ColorSwitcher>(Tone::Gold, Tone::Line);
    _iconActive = Trophy(tile, _rank, 98, true);
    _iconDeactive = Trophy(tile, _rank, 88, false);
    _star = Picture(tile, "Star", Sprite::Art("star"), {50, 50}).GetNode().SetPosition({58, 58});
}

void DailyMonthTrophiesPanel::OnCreated()
{
    Node& card = Card(GetNode(), "Card");
    _title = Text(card, "Month", {}, Type::Strong.Sized(46));
    _title->GetNode().DockTop(100, {.left = Margin, .top = 4, .right = Margin});

    Node& row = Row(card, "Trophies", {.spacing = 20}).Fill({.top = 100, .bottom = 30});
    for (int rank = 0; rank < std::ssize(_trophies); ++rank)
        _trophies[rank] = row.AddChild<DailyTrophyItem>("Trophy", rank);
}

void DailyTrophiesSubtab::OnCreated()
{
    constexpr float HeaderHeight = 150;

    _scrollRect = ScrollColumn(GetNode().AddChild("List").Fill({.top = HeaderHeight}), "Scroll");
    Node& content = _scrollRect->Content().DockTop(0, Insets::Symmetric(Margin, 0));
    Node& grid = content.AddChild<GridLayout>("Months", GridSettings{.columns = 2, .cellSize = {0, 274}, .spacing = {Margin, Margin}}).GetNode();
    for (Ref<DailyMonthTrophiesPanel>& panel : _monthTrophiesPanels)
        panel = grid.AddChild<DailyMonthTrophiesPanel>("MonthTrophies");

    Node& header = GetNode().AddChild("Header").DockTop(HeaderHeight, Insets::Symmetric(Margin, 0));
    _title = Text(header, "Year", {}, Type::Heading);
    const auto arrow = [&](std::string name, std::string icon, Vec2 side, auto handler) -> Node& {
        return Round(header, std::move(name), std::move(icon)).OnTap(this, handler).GetNode().Place(side, {TapSize, TapSize});
    };
    _preYearButton = arrow("PreviousYear", "chevron_left", Anchor::Left, &DailyTrophiesSubtab::OnClickPreYear);
    _nextYearButton = arrow("NextYear", "chevron_right", Anchor::Right, &DailyTrophiesSubtab::OnClickNextYear);
}

} // namespace pelmora
