/*
 * Builds the calendar from the top down: weekday titles over a column of weeks, each week seven
 * cells, each cell a button with a layer for each state of a day. Titles and days are placed by
 * the same column helper, so they line up at any width. When a cell is resized, its discs shrink
 * to fit, and the picture count moves with them.
 */
#include "menu/daily/calendar/DailyCalendar.h"
#include "menu/daily/calendar/DailyDay.h"
#include "ui/kit/Kit.h"

namespace pelmora
{

using namespace kit;

namespace
{

constexpr float DiscSize = 112;
/// The least room between the discs of two weeks, in a calendar too short for whole discs.
constexpr float DiscGap = 10;
constexpr float CountHeight = 44;

// Anchors are fractions of the parent's width, so column 3 runs from 3/7 to 4/7 and spans the full
// height.
Node& InColumn(Node& cell, int column)
{
    constexpr float Width = 1.0f / DailyWeek::DAYS_ON_WEEK;
    const float left = Width * static_cast<float>(column);
    return cell.SetAnchors({left, 0}, {left + Width, 1});
}

Image& Disc(Node& parent, std::string name, Sprite sprite, ThemedColor tone)
{
    Image& disc = Picture(parent, std::move(name), std::move(sprite), {DiscSize, DiscSize});
    Paint(disc, tone);
    return disc;
}

} // namespace

void DailyCalendar::OnCreated()
{
    constexpr float TitlesHeight = 70;

    Node& titles = GetNode().AddChild("DaysOfWeek").DockTop(TitlesHeight);
    for (int day = 0; day < DailyWeek::DAYS_ON_WEEK; ++day)
        InColumn(titles.AddChild("DayOfWeek"), day).Add<DailyDayOfWeek>(day);

    Node& weeks = Column(GetNode(), "Weeks", {.stretch = true}).Fill({.top = TitlesHeight});
    for (Ref<DailyWeek>& week : _weeks)
        week = weeks.AddChild<DailyWeek>("Week");
}

void DailyDayOfWeek::OnCreated()
{
    // The weekday number completes the key, so Sunday gives "daily_day_of_week_0".
    Text(GetNode(), "Weekday", fmt::format(fmt::runtime(DailyCalendar::DAYS_OF_WEEK_KEY), _day), Type::Caption);
}

void DailyWeek::OnCreated()
{
    for (int day = 0; day < DAYS_ON_WEEK; ++day)
        _days[day] = InColumn(GetNode().AddChild("Day"), day).Add<DailyDay>();
}

void DailyDay::OnCreated()
{
    TapButton& button = GetNode().Add<TapButton>(0.88f);
    button.SetFadesWhenDisabled(false);
    // The tap is raised through the calendar's static event with the cell itself as argument, so a
    // cell needs no link to the view that listens.
    _button = button.OnTap(this, [this] { DailyCalendar::DayClick(*this); });
    Node& face = button.Face();

    _locked = Icon(face, "lock", 26, Tone::Muted).GetNode().SetY(-44);
    _selected = Disc(face, "Selected", Sprite::Pill(), Tone::Accent).GetNode();
    _inProgress = Disc(face, "InProgress", Sprite::Ring(9), Tone::Line).GetNode();
    // The gold arc is a child of the ring, so it is hidden and scaled along with it. That is why
    // OnResized leaves it out.
    _fillProgress = Disc(*_inProgress, "Fill", Sprite::Ring(9), Tone::Gold).SetFillMethod(Image::FillMethod::Clockwise);
    _completed = Disc(face, "Completed", Sprite::Pill(), Tone::Gold).GetNode();
    Icon(*_completed, "star", 78, Tone::White);
    _title = Text(face, "Number", {}, Type::Strong.Sized(46).Tinted(CurrentMonthColor));

    const Tag count = Chip(face, "Count", {}, {.surface = Tone::Gold, .text = Tone::Ink, .height = CountHeight});
    count.label.SetStyle(Type::Strong.Sized(30).style);
    _selectedProgress = count.node;
    _selectedProgressText = count.label;
}

void DailyDay::OnResized()
{
    // From a height of 122 the discs keep their full size; at 90 the scale is 80 / 112, about
    // 0.71. The count would then sit at about -36, but its lower limit is (44 - 90) / 2, so it
    // stops at -23.
    const float scale = std::min(1.0f, (GetNode().Height() - DiscGap) / DiscSize);
    for (Node* disc : {&*_selected, &*_inProgress, &*_completed})
        disc->SetScale(scale);
    // The count sits on the disc's lower edge, but never below its own week.
    _selectedProgress->SetY(std::max(-DiscSize / 2 * scale + 4, (CountHeight - GetNode().Height()) / 2));
}

} // namespace pelmora
