/*
 * Checks layouts in windows of different shapes by comparing rectangles taken from the running
 * game. Area() works out which part of the window the layouts may use, and ExpectInside and
 * ExpectCentred measure against it horizontally; vertical order is compared in the tests
 * themselves. The parameterised fixtures set the window size before the launch, while the last
 * test resizes a game that is already running. Rectangles are read after a wait, so that a window
 * on the move is not measured by mistake.
 */
#include "play/field/Field.h"
#include "support/GameTest.h"
#include "ui/kit/Tokens.h"
#include "ui/windows/WindowsManager.h"
#include "windows/settings/AboutUsWindow.h"

namespace pelmora::test
{
namespace
{

/// A window of the size given.
class ShapedWindow : public GameTest, public testing::WithParamInterface<Vec2>
{
public:
    // Set during construction, so the launch already opens a window of this size.
    ShapedWindow() { settings.size = GetParam(); }

    /// Where the layouts show, in window pixels: the whole window, or the middle of one wider than a small tablet.
    Rect Area() const
    {
        const Vec2 window = GetParam();
        // The area is at most three quarters as wide as the window is high. For 1280x720 that is
        // 540, so left is (1280 - 540) / 2 = 370 and the area runs from 370 to 910. For 450x975
        // the limit of 731 exceeds the width, so left is 0 and the whole window counts.
        const float left = std::floor((window.x - std::min(window.x, window.y * 3 / 4)) / 2);
        return {left, 0, window.x - 2 * left, window.y};
    }

    void ExpectInside(Rect rect, std::string_view what)
    {
        // Half a pixel is allowed for rounding. Height is not looked at.
        const Rect area = Area();
        EXPECT_GE(rect.x, area.x - 0.5f) << what << " reaches out to the left";
        EXPECT_LE(rect.Max().x, area.Max().x + 0.5f) << what << " reaches out to the right";
    }

    /// Lies within the area, as far from its left side as from its right.
    void ExpectCentred(Rect rect, std::string_view what)
    {
        ExpectInside(rect, what);
        // Compares the gap on the left with the gap on the right, so the width of the rectangle
        // plays no part.
        EXPECT_NEAR(rect.x - Area().x, Area().Max().x - rect.Max().x, 1.5) << what << " off centre";
    }
};

// GoogleTest accepts only letters, digits and underscores here. Whole sizes print as 450x975, but
// a fractional one would bring in a dot and be refused.
std::string ShapeName(const testing::TestParamInfo<Vec2>& info)
{
    return fmt::format("{}x{}", info.param.x, info.param.y);
}

/// Phones, a small tablet, and windows wider than that: a desktop's, maximised or not, and a square one.
class WindowShapeJourney : public ShapedWindow
{
public:
    /// The top-most of that name with that text.
    Rect Labelled(std::string_view name, std::string_view text)
    {
        // Walks the nodes from the back, because a page below a dialog can hold a node of the same
        // name.
        const drive::ScreenState state = State();
        for (auto node = state.nodes.rbegin(); node != state.nodes.rend(); ++node)
        {
            if (node->name == name && node->text == text)
                return node->rect;
        }
        // Records the failure without ending the test, so the caller goes on with an empty
        // rectangle.
        ADD_FAILURE() << "no " << name << " says " << text;
        return {};
    }

    /// Spans the area but for margins no wider than those of the page title.
    void ExpectFilled(Rect rect, Rect title)
    {
        // Bounds the left margin only. The check for centring then holds the right margin to the
        // same width, give or take 1.5 pixels.
        EXPECT_LE(rect.x, title.x);
        ExpectCentred(rect, "a row");
    }
};

TEST_P(WindowShapeJourney, SettingsAndTheirDialogsFillTheWindow)
{
    LaunchToMenu();
    Tap("Tab.Settings");
    Game().Wait(1);
    const Rect title = Labelled("Title", "Settings");
    ExpectFilled(State().FindTappable("Music")->rect, title);
    ExpectFilled(State().FindTappable("About")->rect, title);

    Tap("About");
    WaitForWindow("AboutUsWindow");
    // Running text keeps the measure of a phone instead of running across a wide window in one line.
    const Node& description = *Inject<WindowsManager>()->GetWindow<AboutUsWindow>()->Content().Find("Text");
    EXPECT_LE(description.Size().x, kit::ColumnWidth);
    Tap("Back");
    WaitForMenu();

    Tap("Appearance");
    WaitForWindow("ThemesWindow");
    const Rect dialogTitle = Labelled("Title", "Theme");
    // Measured against the area and not the window: at 1280x720 the title has to be wider than
    // 0.65 * 540 = 351 pixels.
    EXPECT_GT(dialogTitle.width, 0.65f * Area().width) << "a narrow island";
    ExpectCentred(dialogTitle, "the dialog's title");
}

TEST_P(WindowShapeJourney, TheWinScreenFitsAboveTheBanner)
{
    LaunchToMenu();
    Game().Wait(2);
    Tap("p2");
    WaitForLevel();
    FindDifferences();
    // The condition also acts: each time it is polled it dismisses a reward or an ad that accepts
    // input, the ad first if both are open. It holds once the reward is gone, the input is free
    // and Like can be tapped.
    WaitUntil("the win screen after the reward", [this](const auto& state) {
        if (!state.inputLocked && (state.HasWindow("RewardWindow") || state.HasWindow("FullScreenAd")))
            Game().Tap(state.HasWindow("FullScreenAd") ? "Close" : "Continue");
        return !state.HasWindow("RewardWindow") && !state.inputLocked && state.FindTappable("Like");
    });

    // One snapshot serves all the comparisons, so the rectangles belong to the same moment.
    const auto state = State();
    const Rect banner = state.Find("AdTitle")->rect;
    const Rect title = state.Find("Title")->rect;
    const Rect next = state.FindTappable("Continue")->rect;
    EXPECT_GE(title.y, state.FindTappable("Close")->rect.Max().y - 1) << "the title runs into the top bar";
    EXPECT_LE(next.Max().y, banner.y) << "the last button runs into the banner";
    const auto* offered = state.Find("NextCaption");
    // Stops here when there is no caption, as the next lines dereference it.
    ASSERT_TRUE(offered) << "no caption over the next picture";
    EXPECT_GE(offered->rect.y, state.FindTappable("Like")->rect.Max().y) << "the next picture runs into Like";
    EXPECT_LT(offered->rect.Max().y, next.y) << "the next picture runs into the button";
    ExpectCentred(next, "Continue");
    ExpectInside(state.FindTappable("Close")->rect, "Close");
}

// The first three sizes are used whole, 720x960 being exactly at the limit of 3:4. The other three
// leave room at the sides.
INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapeJourney,
                         testing::Values(Vec2{450, 975}, Vec2{450, 800}, Vec2{720, 960}, Vec2{1280, 720},
                                         Vec2{1920, 1080}, Vec2{600, 600}),
                         ShapeName);

/// Windows wider than a small tablet, which show its layout in their middle and keep the room beside it calm.
using WideWindowJourney = ShapedWindow;

TEST_P(WideWindowJourney, TheLibraryShowsRowsOfPicturesAndTheRoomBesideItTakesTheWheelButNoTap)
{
    LaunchToMenu();
    const Rect area = Area();
    const auto state = State();
    const Rect first = state.FindTappable("p1")->rect;
    const Rect tabs = state.FindTappable("Tab.Library")->rect;
    EXPECT_LT(first.width, area.width / 2) << "two pictures to a row";
    EXPECT_LT(first.Max().y, tabs.y) << "not one row shows whole";
    // Spans from the first tab's corner to the last tab's, which makes one rectangle of the whole
    // bar.
    ExpectCentred(Rect::Between(tabs.Min(), state.FindTappable("Tab.Settings")->rect.Max()), "the tab bar");
    ExpectCentred(state.Find("Banners")->rect, "the banner");

    // Two pixels past the right edge of the area, at the height of the tabs, where a tap area
    // reaching too far would show. At 1280x720 that is x = 912.
    const Vec2 besideTabs{area.x + area.width + 2, tabs.Center().y};
    for (const Vec2 beside : {Vec2{area.x / 2, first.Center().y}, besideTabs})
        Game().Tap(beside);
    Game().Wait(1);
    EXPECT_EQ(State().screen, "Menu");
    EXPECT_TRUE(State().FindTappable("Banners")) << "a tap beside the library opened something";

    Game().Wheel({area.x / 2, first.Center().y}, -3);
    Game().Wait(1);
    // A first picture scrolled out of sight counts as y = -1. Otherwise it must have moved up by
    // more than 50 pixels.
    EXPECT_LT(State().FindTappable("p1") ? State().FindTappable("p1")->rect.y : -1.0f, first.y - 50)
        << "the wheel beside the list did not scroll it";
}

TEST_P(WideWindowJourney, ALevelKeepsItsBarsBesideItsPictures)
{
    LaunchToMenu();
    Tap("p2");
    // The menu slides out of the area's left side, and nothing of its tab bar stays at that edge meanwhile.
    for (int frame = 0; frame < 40; ++frame)
    {
        // Fails for a tab that straddles the left edge, starting outside the area and ending more
        // than a pixel inside it. One wholly inside or wholly outside passes.
        for (const drive::NodeState& node : State().nodes)
            EXPECT_FALSE(node.name.starts_with("Tab.") && node.rect.x < Area().x && node.rect.Max().x > Area().x + 1)
                << node.name << " at the edge in frame " << frame;
        Game().Wait(1.0 / 60);
    }
    // Comes after the frame loop, since waiting for the level first would let the slide pass
    // unseen.
    WaitForLevel();
    const auto state = State();
    const Rect pictures = state.FindTappable("Picture")->rect;
    ExpectCentred(pictures, "the pictures");
    ExpectInside(state.FindTappable("Back")->rect, "Back");
    ExpectInside(state.Find("Lives")->rect, "the lives");
    EXPECT_GT(pictures.width, 0.6f * Area().width) << "the pictures stand in a narrow column";
}

// Only sizes with room at the sides, 370, 555 and 75 pixels of it, because the tests tap and
// scroll there.
INSTANTIATE_TEST_SUITE_P(Shapes, WideWindowJourney, testing::Values(Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{600, 600}),
                         ShapeName);

TEST_F(GameTest, TheClockOfATimedPictureKeepsClearOfTheStarsWhichStayWhereTheyAre)
{
    LaunchToMenu();
    const Inject<Field> field;
    const auto open = [this](const char* key) {
        Game().OpenLink(fmt::format("differences://notification?level_id={}", key));
        WaitForLevel();
        Game().Wait(1);
    };
    // Back may ask for confirmation or leave at once, so Quit is tapped only when the question is
    // there.
    const auto leave = [this] {
        Tap("Back");
        Game().Wait(1);
        if (State().HasWindow("QuitGameWindow"))
            Tap("Quit");
        WaitForMenu();
    };
    for (const Vec2 size : {Vec2{360, 640}, Vec2{450, 975}, Vec2{720, 960}})
    {
        Game().Resize(size);
        // The untimed picture gives the place of the stars for this size, and has to be measured
        // anew after each resize.
        open("p3");
        const Rect plainStars = field->GetNode().Find("Stars")->WorldRect();
        leave();

        open("p9");
        const Rect stars = field->GetNode().Find("Stars")->WorldRect();
        const Rect pill = field->GetNode().Find("Pill")->WorldRect();
        const Rect picture = State().Find("Picture")->rect;
        EXPECT_NEAR(stars.Max().y, plainStars.Max().y, 0.5) << size.x << "x" << size.y;
        // World rectangles have y growing upwards, so the clock hangs below the stars: its top
        // edge must stay under their bottom edge by a tenth of their height.
        EXPECT_GE(stars.y - pill.Max().y, stars.height / 10)
            << "the clock touches the stars at " << size.x << "x" << size.y;
        // Turns the clock's bottom edge into window pixels counted from the top. In a window 975
        // high, a bottom edge at 800 becomes 175, and the picture may not begin above that.
        EXPECT_LE(size.y - pill.y, picture.y) << "the clock covers the picture at " << size.x << "x" << size.y;
        leave();
    }
}

} // namespace
} // namespace pelmora::test
