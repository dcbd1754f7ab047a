/*
 * Builds the contents of six small dialogs. Each `Build` describes the icon and texts to a
 * `Dialog`, adds the buttons, and stores the parts that the window changes later. A button either
 * becomes the window's back button or is tied to a method of the window, where leaving has to run
 * a callback. The windows' other methods use the stored parts without checking them, so `Build`
 * has to come first.
 */
#include "engine/canvas/CanvasGroup.h"
#include "ui/dialogs/AdsNotReadyYetWindow.h"
#include "ui/dialogs/InfoWindow.h"
#include "ui/dialogs/LoadingWindow.h"
#include "ui/dialogs/NotConnectionWindow.h"
#include "ui/dialogs/QuitGameWindow.h"
#include "ui/dialogs/RestartWindow.h"
#include "ui/kit/Dialog.h"

namespace pelmora
{

using namespace kit;

namespace
{

/// Two rings on a diagonal; `slant` is 1 for the rising one and -1 for the falling one.
Node& RingPair(Node& parent, std::string name, ThemedColor tone, float slant)
{
    // The rings are 104 wide and sit 62 from the middle on both axes. A slant of 1 gives (-62,
    // -62) and (62, 62), and -1 gives (-62, 62) and (62, -62), so two pairs fill four corners with
    // 20 between neighbours.
    Node& pair = parent.AddChild(std::move(name));
    for (const float side : {-1.0f, 1.0f})
        Shape(pair, "Circle", Sprite::Ring(18), tone)
            .GetNode()
            .Place(Anchor::Center, {104, 104}, Vec2{side, side * slant} * 62);
    return pair;
}

} // namespace

void InfoWindow::Build()
{
    Dialog dialog(*this, {.emoji = "💬"});
    PillButton& button = dialog.Primary("Ok", "common_ok");
    SetBackButton(button);
    // Kept because `Initialize` sets these texts for every message; the dialog gets no title or
    // text key here.
    _title = dialog.Title();
    _description = dialog.Text();
    _buttonText = button.Caption();
}

void NotConnectionWindow::Build()
{
    Dialog dialog(*this, {.icon = "wifi_off",
                          .tone = Tone::Sky,
                          .title = "no_connection_window_title",
                          .text = "no_connection_window_description"});
    PillButton& button = dialog.Primary("Continue", "common_continue");
    button.OnTap(this, &NotConnectionWindow::OnContinue);
    dialog.Cross().OnTap(this, &NotConnectionWindow::OnClose);
    // These fields belong to `InfoWindow`, whose `Build` is replaced by this one, so they have to
    // be filled here as well.
    _title = dialog.Title();
    _description = dialog.Text();
    _buttonText = button.Caption();
}

void RestartWindow::Build()
{
    Dialog dialog(*this, {.icon = "replay", .title = "restart_window_title", .text = "restart_window_description"});
    // Only this button leads to `OnRestart`; after any other way out, `OnHidden` just drops the
    // callback.
    dialog.Primary("Restart", "restart_window_btn").OnTap(this, &RestartWindow::OnRestart);
    SetBackButton(dialog.Quiet("Cancel", "common_cancel"));
    dialog.CloseButton();
}

void AdsNotReadyYetWindow::Build()
{
    Dialog dialog(
        *this,
        {.emoji = "🎬", .tone = Tone::Orchid, .title = "no_video_window_title", .text = "no_video_window_description"});
    SetBackButton(dialog.Primary("Ok", "common_ok"));
}

void LoadingWindow::Build()
{
    Dialog dialog(*this, {.title = "loading_window_title", .text = "loading_window_description"});
    // Taking the title's index puts the logo in front of the title in the column.
    Node& logo = Fix(dialog.Body().AddChild("Logo"), 340, 340).SetSiblingIndex(dialog.Title().GetNode().SiblingIndex());
    // Each pair has a node of its own, so that the pulse can shrink one while the other grows.
    _grayCircles = RingPair(logo, "GrayCircles", Tone::Muted, 1);
    _yellowCircles = RingPair(logo, "YellowCircles", Tone::Gold, -1);

    Gap(dialog.Body(), 4);
    _slider = Meter(Fix(dialog.Body().AddChild("Track"), ButtonWidth, 24), "Progress");
    // Starts empty; `OnBuilt` writes the first 0%.
    _progressText = kit::Text(dialog.Body(), "Percent", {}, Type::Strong.Tinted(Tone::AccentText));
    dialog.Cross().OnTap(this, &LoadingWindow::OnClickClose);
}

void QuitGameWindow::Build()
{
    Dialog dialog(*this,
                  {.emoji = "⏳", .tone = Tone::Gold, .title = "quit_window_title", .text = "quit_window_description"});
    const Tag timer = Chip(dialog.Body(), "Timer", "quit_window_timer_paused",
                           {.symbol = Sprite::Icon("pause"), .symbolTone = Tone::AccentText, .surface = Tone::Well});
    // Starts transparent, as `Initialize` fades it in. The group sits on the chip's node, so
    // symbol, caption and surface fade as one.
    _timerCanvasGroup = timer.node.Ensure<CanvasGroup>().SetAlpha(0);

    dialog.Primary("Continue", "common_continue", "play_arrow").OnTap(this, &QuitGameWindow::OnContinue);
    dialog.Quiet("Quit", "quit_window_btn_quit").OnTap(this, &QuitGameWindow::OnQuit);
    // The cross counts as Continue, so that closing the window this way also gives an answer.
    dialog.Cross().OnTap(this, &QuitGameWindow::OnContinue);
}

} // namespace pelmora
