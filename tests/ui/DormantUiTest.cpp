/*
 * Builds switchers, windows and small widgets on a live stage and checks what they show after
 * time, taps or a change of theme. Tests that need the full set of UI services or the window stack
 * call StartUi first, since that binds the services and creates the stack. The others hang
 * components straight beneath Root() and use Step or Wait to let frames pass where a result takes
 * time.
 */
#include "UiTest.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/input/Button.h"
#include "engine/canvas/input/Slider.h"
#include "engine/core/Time.h"
#include "ui/dormant/ShadowWindow.h"
#include "ui/dormant/ThemeEditor.h"
#include "ui/dormant/TooltipWindow.h"
#include "ui/dormant/WaitingAnimation.h"
#include "ui/dormant/lists/HorizontalDynamicScrollSwapper.h"
#include "ui/dormant/widgets/RotateLoader.h"
#include "ui/dormant/widgets/SettingsButton.h"
#include "ui/dormant/widgets/SliderLines.h"
#include "ui/theme/switchers/ActiveSwitcher.h"
#include "ui/theme/switchers/SpriteSwitcher.h"
#include "ui/theme/switchers/ThemeButtonColorBlockSwitcher.h"
#include "ui/theme/switchers/ThemeCanvasGroupSwitcher.h"
#include "ui/theme/switchers/ThemeColorSwitcher.h"
#include "ui/widgets/LoaderAnimation.h"

namespace pelmora::test
{

namespace
{

using ThemeMode = DeviceThemeWrapper::ThemeMode;
using DormantUiTest = UiTest;

/// One kind of switcher on a fresh node, and what its target shows.
struct SwitcherCase
{
    // Names the node and is also the key into the expected looks, where a name without an entry
    // makes map::at throw.
    std::string name;
    std::function<void(Node&)> make;
    std::function<std::string(Node&)> look;
};

// Two decimals hide float rounding and turn the colour into text, so that looks compare as
// strings. The node must carry a Graphic.
std::string ColorOf(Node& node)
{
    const Color color = node.Get<Graphic>()->GetColor();
    return fmt::format("{:.2f} {:.2f} {:.2f} {:.2f}", color.r, color.g, color.b, color.a);
}

// The light look shows that a new switcher takes the theme in force; the dark look, read from the
// same node, shows that it follows a later change.
TEST_F(DormantUiTest, EverySwitcherShowsTheLookOfTheThemeInForceAndOfItsState)
{
    StartUi();
    const Sprite sun = Sprite::Icon("light_mode");
    const Sprite moon = Sprite::Icon("dark_mode");
    const std::vector<SwitcherCase> cases{
        {"colour, by default white on black", [](Node& node) { node.Add<Image>().GetNode().Add<ThemeColorSwitcher>(); },
         ColorOf},
        {"colour of several graphics",
         [](Node& node) {
             // Only the other image is passed in, yet the expected text holds the colour twice, so
             // the switcher has to paint its own node's graphic too.
             Image& other = node.AddChild("Other").Add<Image>();
             node.Add<Image>().GetNode().Add<ThemeColorMultiSwitcher>(
                 ThemedColor{Color::Hex(0x0000ff), Color::Hex(0xff0000)}, std::vector<Ref<Graphic>>{other});
         },
         [](Node& node) { return ColorOf(node) + " " + ColorOf(*node.Find("Other")); }},
        {"shown in the light theme only", [](Node& node) { node.AddChild("Shown").Add<ThemeActiveSwitcher>(); },
         [](Node& node) { return node.Find("Shown")->IsActiveSelf() ? "shown" : "hidden"; }},
        {"fade",
         [](Node& node) {
             node.Add<CanvasGroup>().GetNode().Add<ThemeCanvasGroupSwitcher>(Themed<float>{1, 0.5f});
         },
         [](Node& node) { return fmt::format("{}", node.Get<CanvasGroup>()->Alpha()); }},
        {"sprite",
         [&](Node& node) {
             node.Add<Image>().GetNode().Add<ThemeSpriteSwitcher>(Themed<Sprite>{sun, moon});
         },
         [](Node& node) { return node.Get<Image>()->GetSprite().Name(); }},
        {"button colours",
         [](Node& node) {
             node.Add<Button>();
             node.Add<Image>().GetNode().Add<ThemeButtonColorBlockSwitcher>(
                 Themed<ButtonColorBlock>{{.normal = Color::Hex(0xff0000)}, {.normal = Color::Hex(0x00ff00)}});
         },
         ColorOf},
    };
    // The first text is the look in the light theme, the second in the dark.
    const std::map<std::string, std::pair<std::string, std::string>> expected{
        {"colour, by default white on black", {"1.00 1.00 1.00 1.00", "0.00 0.00 0.00 1.00"}},
        {"colour of several graphics",
         {"0.00 0.00 1.00 1.00 0.00 0.00 1.00 1.00", "1.00 0.00 0.00 1.00 1.00 0.00 0.00 1.00"}},
        {"shown in the light theme only", {"shown", "hidden"}},
        {"fade", {"1", "0.5"}},
        {"sprite", {sun.Name(), moon.Name()}},
        {"button colours", {"1.00 0.00 0.00 1.00", "0.00 1.00 0.00 1.00"}},
    };
    for (const SwitcherCase& entry : cases)
    {
        // The round before left the dark theme on, so light has to be set again before the next
        // node is made.
        DeviceThemeWrapper::PreviewTheme(ThemeMode::Light);
        Node& node = Root().AddChild(entry.name);
        entry.make(node);
        const std::string light = entry.look(node);
        DeviceThemeWrapper::PreviewTheme(ThemeMode::Dark);
        EXPECT_EQ(std::pair(light, entry.look(node)), expected.at(entry.name)) << entry.name;
    }

    // The two-state switchers leave the theme out of it.
    Node& row = Root().AddChild("Row");
    Node& on = row.AddChild("On");
    Node& off = row.AddChild("Off");
    auto& shown = row.Add<ActiveSwitcher>(std::vector<Ref<Node>>{on}, std::vector<Ref<Node>>{off});
    Image& icon = Root().AddChild("Icon").Add<Image>();
    auto& sprite = icon.GetNode().Add<SpriteSwitcher>(sun, moon);
    EXPECT_EQ(std::tuple(on.IsActiveSelf(), off.IsActiveSelf(), icon.GetSprite()), std::tuple(false, true, moon));
    shown.Switch();
    sprite.SetState(true);
    // The loop ended in the dark theme, so the sun can only come from the state.
    EXPECT_EQ(std::tuple(on.IsActiveSelf(), off.IsActiveSelf(), icon.GetSprite()), std::tuple(true, false, sun));
}

TEST_F(DormantUiTest, TheEditorThemeIsLightWhateverTheDeviceSays)
{
    // Night mode is on so that a theme that read the device would come out dark.
    Device().nightMode = true;
    // StartUi would bind ThemeAndroid, so the bus is bound by hand and ThemeEditor is the one
    // theme here.
    Stage::Current().ProjectServices().Bind<MessageBus>();
    ThemeEditor theme;
    theme.Initialize();
    EXPECT_EQ(theme.DeviceTheme(), ThemeMode::Light);
    EXPECT_TRUE(DeviceThemeWrapper::IsInitialized());
    EXPECT_FALSE(DeviceThemeWrapper::IsDarkTheme());
}

TEST_F(DormantUiTest, TheShadowAndTheTipOpenOnTheStackAndTheShadowSpinsOnlyWhenAsked)
{
    StartUi();
    for (const bool spinning : {true, false})
    {
        auto* shadow = stack->OpenWindow<ShadowWindow>();
        shadow->Initialize(spinning);
        Wait(0.5);
        EXPECT_EQ(shadow->GetNode().GetInChildren<LoaderAnimation>()->GetNode().IsActive(), spinning);
        stack->CloseLast();
        // Gives the window time to close before the stack must be empty and the next round opens
        // another.
        Wait(1);
        EXPECT_FALSE(stack->IsOpenedAny());
    }

    stack->OpenWindow<TooltipWindow>();
    Wait(1);
    EXPECT_FALSE(Find("Ok").GetInChildren<Label>()->PlainText().empty());
    Tap("Ok");
    Wait(1);
    EXPECT_FALSE(stack->IsOpened<TooltipWindow>());
}

TEST_F(DormantUiTest, TheWaitingDotsPassTheBrightOneAlongUntilStopped)
{
    auto& dots = Root().AddChild<WaitingAnimation>("Waiting");
    const auto images = dots.GetNode().GetAllInChildren<Image>();
    ASSERT_EQ(images.size(), size_t(WaitingAnimation::DotCount));
    // On a tie max_element returns the first, so equally bright dots would count as index 0.
    const auto brightest = [&] {
        const auto found = std::ranges::max_element(images, {}, [](const Image* image) { return image->Alpha(); });
        return found - images.begin();
    };

    dots.Play();
    Step();
    EXPECT_EQ(brightest(), 0);
    Wait(0.26);
    EXPECT_EQ(brightest(), 1);
    EXPECT_FLOAT_EQ(images[0]->Alpha(), 0.7f);
    // 1.25 s is five steps of 0.25 s, so the light has gone round once and is back on dot 1.
    Wait(1.25);
    EXPECT_EQ(brightest(), 1) << "a cycle lasts five steps";
    dots.Stop();
    const auto stopped = brightest();
    Wait(1);
    EXPECT_EQ(brightest(), stopped);
}

TEST_F(DormantUiTest, TheSmallWidgetsTurnPassOnClicksAndLightTheirNotches)
{
    Node& spinner = Root().AddChild("Spinner").Add<RotateLoader>(90).GetNode();
    Wait(1.5);
    // At 90 degrees a second, 1.5 s gives -135; the tolerance of 3 allows for the length of a
    // frame.
    EXPECT_NEAR(spinner.Rotation(), -135, 3);
    Wait(3);
    // After 4.5 s the plain sum would be -405, so staying above -360 shows that the angle wraps.
    EXPECT_GT(spinner.Rotation(), -360);

    Node& gear = Root().AddChild("Gear").SetSize({200, 200});
    gear.Add<Image>();
    gear.Add<Button>();
    int clicks = 0;
    gear.Add<SettingsButton>().OnClick.Subscribe(nullptr, [&] { ++clicks; });
    Step();
    Tap(gear);
    EXPECT_EQ(clicks, 1);

    auto& slider = Root().AddChild("Slider").Add<Slider>();
    std::vector<Ref<ASwitcher>> notches;
    for (int id = 0; id < 3; ++id)
    {
        Node& notch = slider.GetNode().AddChild(fmt::format("Notch{}", id));
        auto& switcher = notch.Add<ActiveSwitcher>(std::vector<Ref<Node>>{notch.AddChild("Lit")});
        notch.Add<SliderLines>(id, slider, switcher);
        notches.emplace_back(switcher);
    }
    slider.SetValue(0.5f);
    Step();
    const auto lit = [&] { return std::ranges::count_if(notches, [](const auto& notch) { return notch->State(); }); };
    EXPECT_EQ(lit(), 1);
    // No Step follows, so the notches have to react within SetValue itself.
    slider.SetValue(0);
    EXPECT_EQ(lit(), 0);
}

TEST_F(DormantUiTest, TheSidewaysTrackerCountsTheCellsThatHaveLeftOnTheLeft)
{
    Node& view = Root().AddChild("Strip").SetSize({300, 100});
    // With the pivot on the left edge, x is 0 at the start and goes negative as the strip scrolls.
    Node& content = view.AddChild("Content").SetPivot({0, 0.5f});
    view.Add<ScrollView>(ScrollView::Settings{.horizontal = true, .vertical = false}).SetContent(content);
    auto& tracker = view.Add<HorizontalDynamicScrollSwapper>();
    std::vector<int> moves;
    tracker.OnScrolled.Subscribe(nullptr, [&](int rows) {
        if (rows != 0)
            moves.push_back(rows);
    });

    tracker.Initialize(10, 10, 5, 4, 0, 0, 100);
    Step(3);
    // Ten cells of 100 and nine gaps of 10 make 1090, which leaves 790 to scroll in a view of 300.
    EXPECT_EQ(content.Width(), 10 * 100 + 9 * 10);
    EXPECT_EQ(tracker.CurrentIndex(), 4);
    EXPECT_LT(content.Position().x, -400);
    EXPECT_EQ(tracker.MaxGridPosition(), content.Width() - 300);

    // A cell and its gap take 110, so at 335 three have left (330) and the fourth is 5 units out.
    // Scrolled is called by hand because no frame passes here.
    content.SetX(-335);
    tracker.Scrolled();
    EXPECT_EQ(tracker.CurrentIndex(), 3);
    tracker.MoveToStart();
    EXPECT_EQ(tracker.CurrentIndex(), 0);
    EXPECT_EQ(content.Position().x, 0);
    // The moves are 4 to 3 and 3 to 0. The jump to cell 4 at the start adds no entry, though the
    // listener was already there.
    EXPECT_THAT(moves, testing::ElementsAre(-1, -3));
}

} // namespace

} // namespace pelmora::test
