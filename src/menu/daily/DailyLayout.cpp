/*
 * Builds the daily page and its calendar view. DailyTab places two subtabs under a strip of
 * buttons and registers each pair with the controller. DailyLevelsSubtab stacks a progress card, a
 * month card that takes the remaining height, and a footer with the play button. The references
 * stored here are what the view's logic later repaints, hides or fills with words, so these
 * methods must run before the subtab is activated.
 */
#include "menu/daily/DailyLevelsSubtab.h"

#include "engine/canvas/CanvasGroup.h"
#include "menu/daily/DailySubtabController.h"
#include "menu/daily/DailyTab.h"
#include "menu/daily/calendar/DailyCalendar.h"
#include "menu/daily/trophies/DailyProgressPanel.h"
#include "menu/daily/trophies/DailyTrophiesSubtab.h"
#include "menu/tabs/LibrarySubtabButton.h"
#include "progress/views/CurrencyItemPanel.h"
#include "ui/kit/Kit.h"
#include "ui/theme/switchers/ThemeCanvasGroupSwitcher.h"

namespace pelmora
{

using namespace kit;

void DailyTab::OnCreated()
{
    Page page(GetNode(), "menu_tab_daily");
    _livesPanel = page.bar.Trailing().AddChild<LivesPanel>("Lives");

    // The top inset is the height of the button strip plus a gap of 12, so the views start below
    // it.
    Node& subtabs = page.body.AddChild("Subtabs").Fill({.top = SubtabController::Height + 12});
    _tabController = page.body.AddChild<DailySubtabController>("SubtabButtons");
    Node& strip = _tabController->GetNode();
    _tabController->AddSubtab(subtabs.AddChild<DailyLevelsSubtab>("Levels"),
                              strip.AddChild<DailySubtabButton>("Subtab.Pictures", "daily_subtab_levels"));
    _tabController->AddSubtab(subtabs.AddChild<DailyTrophiesSubtab>("Trophies"),
                              strip.AddChild<DailySubtabButton>("Subtab.Trophies", "daily_subtab_trophies"));
}

void DailyLevelsSubtab::OnCreated()
{
    Node& column =
        Column(GetNode(), "Column", {.spacing = 28, .padding = {Margin, 20, Margin, Margin}, .stretch = true});
    _progress = Fix(Card(column, "Progress"), {}, 270).Add<DailyProgressPanel>();
    BuildCalendar(Flex(Card(column, "Month")));
    BuildPlayButton(Fix(column.AddChild("Footer"), {}, 176));
}

void DailyLevelsSubtab::BuildCalendar(Node& card)
{
    constexpr float HeaderHeight = 150;

    Node& header = card.AddChild("Header").DockTop(HeaderHeight, {.left = 16, .top = 6, .right = 16});
    _title = Text(header, "MonthTitle", {}, Type::Heading);
    // The side insets keep a long month name clear of the arrows at both ends.
    _title->GetNode().Fill(Insets::Symmetric(TapSize, 0));

    // Makes one borderless arrow and returns its node, not the button, since later code only shows
    // or hides it.
    const auto arrow = [&](std::string name, std::string icon, Vec2 side, auto handler) -> Node& {
        TapButton& button =
            Round(header, std::move(name), std::move(icon), {.size = 130, .bare = true}).OnTap(this, handler);
        return button.GetNode().Place(side, {130, 130});
    };
    _preMonthButton = arrow("PreviousMonth", "chevron_left", Anchor::Left, &DailyLevelsSubtab::OnClickPreMonth);
    _nextMonthButton = arrow("NextMonth", "chevron_right", Anchor::Right, &DailyLevelsSubtab::OnClickNextMonth);

    _calendar = card.AddChild("Calendar").Fill({20, HeaderHeight, 20, 20}).Add<DailyCalendar>();
}

void DailyLevelsSubtab::BuildPlayButton(Node& footer)
{
    _playButton = Pill(footer, "Play", PLAY_BTN_KEY, {.icon = "smart_display", .size = {860, 168}});
    _playButton->OnTap(this, &DailyLevelsSubtab::OnClick);
    // At rest it takes its look from its colours and the group below, not from the usual fade.
    _playButton->SetFadesWhenDisabled(false);
    _playButtonCanvasGroup = _playButton->GetNode().Add<CanvasGroup>().GetNode().Add<ThemeCanvasGroupSwitcher>();
    // These parts are looked up by name inside the button's face, so the names must match those
    // that the pill gives them.
    _playButtonSurface = _playButton->Face().Find("Surface")->Get<Image>();
    _playButtonShadow = _playButton->Face().Find("Shadow");

    // The caption moves up when the date appears beneath it.
    Node& lines = Column(_playButton->Face(), "Lines", {.stretch = true});
    // The caption's parent node is moved into the column with the caption in it. It has to go in
    // before the date is added, as the column stacks its children in order.
    Fix(_playButton->Caption().GetNode().Parent()->SetParent(lines), {}, 76);
    _playButtonSubtitleText = Text(lines, "Date", {}, Type::Caption.Sized(36).Tinted(Tone::Faded(Tone::White, 0.8f)));
    Fix(_playButton->Symbol().GetNode(), 64, 64);

    // The notice shares the footer with the play button. UpdateNotice shows one and hides the
    // other.
    _notice = Text(footer, "Notice", {}, Type::Body);
}

} // namespace pelmora
