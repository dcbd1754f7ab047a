/*
 * Builds small trees of nodes under a panel of 1000 by 400, lets a frame pass and compares where
 * the nodes ended up on the screen. Sizes, gaps and paddings are chosen so that the expected
 * numbers can be worked out by hand, and uneven paddings reveal mixed-up sides. Layout is done
 * within a step, or at once by an explicit refresh, so a check that follows a change needs one of
 * the two before it. The last two tests change the window itself and check how root canvases
 * scale.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Label.h"
#include "support/EngineTest.h"

namespace pelmora::test
{
namespace
{

constexpr const char* LongText = "Find every difference between the two pictures before the last heart is gone";

/// Where a node is, from the top left of the screen.
MATCHER_P4(IsAt, left, top, width, height, "")
{
    const Rect rect = arg->WorldRect();
    // World coordinates grow upwards, so the distance from the top is taken from the upper edge.
    const float fromTop = EngineTest::ReferenceSize.y - rect.Max().y;
    *result_listener << fmt::format("at {}, {} with size {} x {}", rect.x, fromTop, rect.width, rect.height);
    // The four errors are added up, so together they must stay below a tenth of a unit.
    return std::abs(rect.x - left) + std::abs(fromTop - top) + std::abs(rect.width - width) +
               std::abs(rect.height - height) <
           0.1f;
}

class LayoutTest : public EngineTest
{
protected:
    Node& panel = Root().AddChild("Panel").Place(Anchor::TopLeft, {1000, 400});
};

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndTakesItBackWhenItShrinks)
{
    // Of 1000, the paddings take 80, the icon 100 and two gaps 20, which leaves 800. Shared 1 to 3
    // that is 200 and 600, starting at 130 and 340.
    panel.Add<HorizontalLayout>(StackSettings{.spacing = 10, .padding = {20, 30, 60, 70}, .align = Anchor::Bottom});
    // Being ignored, it keeps covering the panel and costs the row neither width nor a gap.
    Node& background = panel.AddChild<LayoutItem>("Background").SetIgnored().GetNode();
    Node& icon = panel.AddChild("Icon").SetSize({100, 100});
    Node& one = panel.AddChild("One");
    Node& three = panel.AddChild<LayoutItem>("Three").SetFlex(3).GetNode();
    Step();
    EXPECT_THAT(&background, IsAt(0, 0, 1000, 400));
    EXPECT_THAT(&icon, IsAt(20, 230, 100, 100));
    EXPECT_THAT(&one, IsAt(130, 30, 200, 300));
    EXPECT_THAT(&three, IsAt(340, 30, 600, 300));

    // With the icon hidden, its gap goes too: 490 less 80 and 10 leaves 400, so the widths are 100
    // and 300.
    panel.SetWidth(490);
    icon.SetActive(false);
    Step();
    EXPECT_THAT(&three, IsAt(130, 30, 300, 300));
}

TEST_F(LayoutTest, NestedStacksGrowAroundAWrappedLabelInOneFrame)
{
    panel.Add<VerticalLayout>(StackSettings{.spacing = 20, .padding = Insets::All(50), .stretch = true});
    panel.Add<SizeFitter>(SizeFitter::Axes::Height);
    Node& row = panel.AddChild<HorizontalLayout>("Row", StackSettings{.align = Anchor::TopLeft}).GetNode();
    row.AddChild("Icon").SetSize({300, 10});
    Label& label = row.AddChild<Label>("Text", "", TextStyle{.wrap = true});
    Node& button = panel.AddChild("Button").SetHeight(120);
    Step();

    // The text arrives after a first layout, and one frame must carry the new height up through
    // the row to the panel.
    label.SetText(LongText);
    Step();
    // The width comes first: 1000 less 100 of padding and 300 for the icon leaves 600, and the
    // wrapped height follows from that.
    const float height = std::ceil(label.PreferredSize(600).y);
    // Makes sure that the text really wraps, since otherwise the checks below would prove little.
    EXPECT_GT(height, 2 * label.PreferredSize().y);
    EXPECT_THAT(&label.GetNode(), IsAt(350, 50, 600, height));
    EXPECT_THAT(&button, IsAt(50, 70 + height, 900, 120));
    // Besides the label there are 100 of padding, a gap of 20 and the button's 120.
    EXPECT_THAT(&panel, IsAt(0, 0, 1000, height + 240));

    // A layout that kept marking itself as changed would go on drawing frames with nothing to show
    // for it.
    const int drawn = GetEngine().ChangedFrames();
    Step(5);
    EXPECT_FALSE(panel.IsLayoutDirty());
    EXPECT_EQ(GetEngine().ChangedFrames(), drawn);
}

TEST_F(LayoutTest, TheLongestLabelGivesWayFirst)
{
    panel.Add<HorizontalLayout>();
    Label& title = panel.AddChild<Label>("Title", LongText);
    Label& value = panel.AddChild<Label>("Value", "On");
    Step();
    // The short label keeps the width it asks for, and the whole shortage falls on the long one.
    EXPECT_GE(value.GetNode().Width(), value.PreferredSize().x);
    EXPECT_NEAR(title.GetNode().Width() + value.GetNode().Width(), 1000, 0.1);
}

TEST_F(LayoutTest, WhatChangedWhileHiddenIsLaidOutOnceItShows)
{
    panel.SetActive(false).Add<VerticalLayout>(StackSettings{.align = Anchor::Top});
    panel.AddChild("First").SetHeight(100);
    Node& second = panel.AddChild("Second").SetHeight(50);
    Step();
    // Resized while hidden, so the size to be used on showing is this one and not that of the
    // first layout.
    panel.SetSize({600, 900});
    Step();
    panel.SetActive(true);
    Step();
    EXPECT_THAT(&second, IsAt(0, 100, 600, 50));

    second.SetAsFirstSibling().SetHeight(70);
    // Works without a frame, and from a child: the sibling moves down to 70 as well.
    Layout::Refresh(second);
    EXPECT_THAT(panel.Find("First"), IsAt(0, 70, 600, 100));
}

TEST_F(LayoutTest, AGridSharesItsWidthAndAsksForItsRows)
{
    // 1000 less 60 of padding and two gaps of 20 gives three cells of 300, each half as high. Item
    // 4 is second in the second row, at 30 + 320 and 30 + 160.
    panel.Add<GridLayout>(
        GridSettings{.columns = 3, .cellAspect = 0.5f, .spacing = {20, 10}, .padding = Insets::All(30)});
    panel.Add<SizeFitter>(SizeFitter::Axes::Height);
    for (int i = 0; i < 5; ++i)
        panel.AddChild(std::to_string(i));
    Step();
    EXPECT_THAT(panel.Find("4"), IsAt(350, 190, 300, 150));
    // Two rows of 150, the gap of 10 and the paddings of 60.
    EXPECT_EQ(panel.Height(), 370);

    panel.DestroyChildren();
    Step();
    // Without children only the paddings are left.
    EXPECT_EQ(panel.Height(), 60);
}

TEST_F(LayoutTest, AspectFittersFollowTheirParentAlsoInsideAStack)
{
    using enum AspectFitter::Mode;
    // At twice as wide as high, the largest fit in 1000 by 400 is 800 by 400, and the smallest
    // cover is 1000 by 500, which sticks out 50 above and below.
    Node& inside = panel.AddChild<AspectFitter>("Inside", FitInParent, 2).GetNode();
    Node& around = panel.AddChild<AspectFitter>("Around", EnvelopeParent, 2).GetNode();
    Node& row = panel.AddChild<HorizontalLayout>("Row").GetNode();
    // Its width follows the height that the row gives it, and the sibling gets the rest: 600 at a
    // height of 400, then 300 at 700.
    row.AddChild<AspectFitter>("Square", HeightControlsWidth, 1);
    Node& rest = row.AddChild("Rest");
    Step();
    EXPECT_THAT(&inside, IsAt(100, 0, 800, 400));
    EXPECT_THAT(&around, IsAt(0, -50, 1000, 500));
    EXPECT_THAT(&rest, IsAt(400, 0, 600, 400));

    panel.SetHeight(700);
    Step();
    EXPECT_THAT(&inside, IsAt(0, 100, 1000, 500));
    EXPECT_THAT(&rest, IsAt(700, 0, 300, 700));
}

TEST_F(LayoutTest, ARootCanvasKeepsAPhonesWidthAndExpandsOnATablet)
{
    Node& canvas = Root().AddChild<Canvas>("Shaped").ExpandFrom(ReferenceSize, 2000).GetNode();
    const struct
    {
        // The size of the window in pixels, beside the size that the canvas should have in its own
        // units.
        Vec2 window;
        Vec2 units;
    } shapes[] = {
        {{450, 975}, {1125, 2437.5f}},
        {{450, 800}, {1125, 2000}},
        {{900, 1600}, {1125, 2000}},
        // Between the two shapes the height that must show shrinks evenly: 60% of the way from 3:4 to 9:16.
        {{600, 960}, {1359, 2174.4f}},
        {{720, 960}, {1827, 2436}},
        {{1280, 1024}, {3045, 2436}},
    };
    for (const auto& shape : shapes)
    {
        Resize(shape.window);
        EXPECT_NEAR(canvas.Width(), shape.units.x, 1) << shape.window.x << "x" << shape.window.y;
        EXPECT_NEAR(canvas.Height(), shape.units.y, 1) << shape.window.x << "x" << shape.window.y;
    }
}

TEST_F(LayoutTest, AWindowWiderThanTheWidestShapeShowsTheCanvasesCentredAtItsFullHeight)
{
    // No canvas is shown wider than 3 to 4. A window of 1280 by 720 therefore shows 540 of its
    // width, with 370 left free on either side.
    Stage::Current().SetWidestShape(3.0f / 4);
    Node& scene = Stage::Current().PersistentScene().Root();
    Node& canvas = scene.AddChild<Canvas>("Shaped").ExpandFrom(ReferenceSize, 2000).GetNode();
    const struct
    {
        Vec2 window;
        Rect shown;
    } shapes[] = {
        {{1280, 720}, {370, 0, 540, 720}}, {{1920, 1080}, {555, 0, 810, 1080}}, {{600, 600}, {75, 0, 450, 600}},
        {{720, 960}, {0, 0, 720, 960}},    {{450, 975}, {0, 0, 450, 975}},
    };
    for (const auto& shape : shapes)
    {
        Resize(shape.window);
        SCOPED_TRACE(fmt::format("{}x{}", shape.window.x, shape.window.y));
        EXPECT_EQ(Stage::Current().Viewport(), shape.shown);
        const Rect world = canvas.WorldRect();
        EXPECT_NEAR(world.x, shape.shown.x, 0.01f);
        EXPECT_NEAR(world.width, shape.shown.width, 0.01f);
        EXPECT_NEAR(world.height, shape.shown.height, 0.01f);
        // Where the sides are cut, the canvas has the widest shape, and three quarters of 2436 is
        // 1827.
        if (shape.shown.width < shape.window.x)
        {
            EXPECT_NEAR(canvas.Width(), 1827, 1) << "laid out as a small tablet";
        }
    }
}

} // namespace
} // namespace pelmora::test
