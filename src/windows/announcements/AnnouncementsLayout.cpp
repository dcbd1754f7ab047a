/*
 * Builds the announcement dialogs from the kit's parts. The three bonus windows share one layout
 * and differ in tone and title, while the time-over and rating dialogs add content of their own.
 * Build only places widgets and taps; names and pictures that depend on an event or a level come
 * later from the windows' Initialize.
 */
#include "ui/cells/PreviewLoader.h"
#include "ui/kit/Kit.h"
#include "windows/announcements/BonusOpenedWindow.h"
#include "windows/announcements/EventTimeOverWindow.h"
#include "windows/announcements/RateUsWindow.h"

namespace pelmora
{

using namespace kit;

void BonusOpenedWindow::BuildDialog(const DialogLook& look)
{
    Dialog dialog(*this, look);
    _preview.Build(dialog, "card_giftcard", look.tone);
    dialog.Primary("Play", "access_play").OnTap(this, &BonusOpenedWindow::OnClick);
    // The cross has a handler of its own because the library has to be refreshed before the dialog
    // closes.
    dialog.Cross().OnTap(this, &BonusOpenedWindow::OnClickClose);
}

void BonusOpenedWindow::Build()
{
    BuildDialog(
        {.tone = Tone::Orchid, .title = "bonus_received_window_title", .text = "bonus_received_window_description"});
}

void BonusLevelOpenWindow::Build()
{
    BuildDialog(
        {.tone = Tone::Orchid, .title = "collection_reward_window_title", .text = "bonus_received_window_description"});
}

void EventBonusOpenedWindow::Build()
{
    BuildDialog(
        {.tone = Tone::Flame, .title = "event_reward_window_title", .text = "bonus_received_window_description"});
}

void EventTimeOverWindow::Build()
{
    Dialog dialog(*this, {.title = "event_over_window_title", .text = "event_over_window_description"});
    const Photo photo = dialog.Preview();
    _preview = photo.image.GetNode().Add<PreviewLoader>();
    // The shade hangs beside the picture and carries the icon and the name, so switching this one
    // node hides or shows all three.
    _foreground =
        Shape(*photo.image.GetNode().Parent(), "Foreground", Sprite::Rounded(32), Tone::Faded(Tone::Scrim, 0.5f))
            .GetNode();
    Icon(*_foreground, "hourglass_bottom", 130, Tone::White).GetNode().SetY(60);
    _eventName = Text(*_foreground, "Name", {}, Type::Heading.Tinted(Tone::White));
    _eventName->GetNode().DockBottom(100, Insets::Symmetric(Margin, 90));
    SetBackButton(dialog.Primary("Ok", "common_ok"));
    dialog.CloseButton();
}

void RateUsWindow::Build()
{
    Dialog dialog(
        *this,
        {.emoji = "🥰", .tone = Tone::Gold, .title = "rate_us_window_title", .text = "rate_us_window_description"});
    Node& stars = Row(dialog.Body(), "Stars", {.spacing = 16});
    // The stars are decoration without taps; the rating itself is given on the store page that
    // OnRate opens.
    for (int i = 0; i < 5; ++i)
        Paint(Picture(stars, "Star", Sprite::Art("star"), {104, 104}), Tone::Gold);
    dialog.Primary("Rate", "rate_us_window_btn").OnTap(this, &RateUsWindow::OnRate);
    SetBackButton(dialog.Quiet("Later", "rate_us_window_later"));
    dialog.CloseButton();
}

} // namespace pelmora
