/*
 * Builds the overlay once, from back to front: backdrop, a layer that catches taps, the phone, the
 * pages with their dots, the button and the top bar. The phone case is shared and stands behind
 * the pages, which lay out their own content with the same `AddPhoneArea`. Taps on the layer and
 * on the button both lead to `OnNext`, and the back button leads to `Close`.
 */
#include "ui/audio/AudioPlayer.h"
#include "ui/kit/Kit.h"
#include "ui/theme/switchers/ColorSwitcher.h"
#include "ui/widgets/BouncingAnimation.h"
#include "windows/tutorial/TutorialPage.h"
#include "windows/tutorial/TutorialWindow.h"

namespace pelmora
{

using namespace kit;

namespace
{

// In the order of the steps, with one entry for each step from 0 to `LastStep`. Each also forms
// the text keys: "tap" gives `tutorial_window_tap_title` and `tutorial_window_tap_text`.
constexpr const char* PageTopics[] = {"tap", "zoom", "hint", "win"};
constexpr Vec2 StageSize{960, 1830};
/// The pages with their button and the room above them, as a tall phone shows them.
constexpr Vec2 ComposedSize{StageSize.x, 2436};

/// The phone that the pages are acted out on. Returns the clock in its status bar.
Label& BuildPhone(Node& stage)
{
    constexpr float Radius = 76;
    constexpr float Bezel = 14;
    Node& phone = TutorialPage::AddPhoneArea(stage, "Phone");
    // The case reaches 14 beyond the screen, and its radius grows by the same amount to 90, which
    // keeps the two rounded corners concentric.
    Card(phone, "Case", Radius + Bezel, {Tone::Ink.light, Tone::Muted.dark}).Fill(Insets::All(-Bezel));
    Shape(phone, "Screen", Sprite::Rounded(Radius), Tone::Background);

    Node& statusBar = Row(phone, "StatusBar", {.spacing = 6}).DockTop(60, {.left = 64, .top = 20, .right = 56});
    Label& clock = kit::Text(statusBar, "Clock", {}, Type::Strong.Sized(34).Left());
    Flex(clock.GetNode());
    for (const char* icon : {"signal_cellular_alt", "wifi", "battery_full"})
        Icon(statusBar, icon, 36);
    Shape(phone, "Camera", Sprite::Pill(), {Tone::Ink.light, Tone::Muted.dark})
        .GetNode()
        .Place(Anchor::Top, {34, 34}, {0, -32});
    return clock;
}

ASwitcher& AddDot(Node& indicator)
{
    Node& dot = Fix(indicator.AddChild<Image>("Dot", Sprite::Pill()).GetNode(), 24, 24);
    return dot.Add<ColorSwitcher>(Tone::Accent, Tone::Muted);
}

} // namespace

void TutorialWindow::Build()
{
    Backdrop(GetNode());
    Rays(GetNode(), 3200);
    // Added before the content, so the button and the back button lie above it and receive their
    // own taps.
    Node& anyTap = GetNode().AddChild("AnyTap");
    anyTap.Add<Button>().OnClick.Subscribe(this, &TutorialWindow::OnNext);
    anyTap.Add<AudioPlayer>();

    Node& safe = SafeContent(GetNode());
    // Centring leaves 303 above and below the stage, and the shift of 85 turns that into 218 above
    // and 388 below, where the dots and the button go.
    Node& stage =
        FittedStage(safe, "Composition", ComposedSize).AddChild("Pages").Place(Anchor::Center, StageSize, {0, 85});
    _timeText = BuildPhone(stage);

    Node& indicator = Row(stage, "Indicator", {.spacing = 22}).Place(Anchor::Bottom, {400, 24}, {0, -84});
    for (const char* topic : PageTopics)
    {
        const std::string key = std::string("tutorial_window_") + topic;
        _pages.push_back(stage.AddChild<Page>("Page", key + "_title", key + "_text", AddDot(indicator)));
    }

    PillButton& button = Pill(stage, "Continue", "tutorial_window_button");
    button.OnTap(this, &TutorialWindow::OnNext);
    // With the pivot in the centre, scaling the button grows it evenly to all sides.
    button.GetNode().Place(Anchor::Bottom, {ButtonWidth, ButtonHeight}, {0, -285}).SetPivotInPlace(Anchor::Center);
    _buttonText = button.Caption();
    _buttonBouncingAnimation = button.GetNode().Add<BouncingAnimation>();

    TopBar(safe, {}).BackButton().OnTap(this, &TutorialWindow::Close);
}

} // namespace pelmora
