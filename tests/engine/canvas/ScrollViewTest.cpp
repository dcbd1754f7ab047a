/*
 * Drags, flings and wheels a scroll view and checks where its content comes to rest, whether it
 * comes to rest at all, and whether a button inside it was clicked by mistake. The offset is the
 * height of the content's position: 0 at the top, growing as the list moves on. The normalized
 * position runs the other way, with 1 at the top and 0 at the end. Movement goes on after the
 * finger has left, so the tests let time pass before they compare.
 */
#include "engine/canvas/input/ScrollView.h"

#include "engine/canvas/graphics/Mask.h"
#include "engine/canvas/input/Button.h"
#include "support/EngineTest.h"

namespace pelmora::test
{
namespace
{

/// A list over the whole screen, made of one long button.
class ScrollViewTest : public EngineTest
{
protected:
    // How much longer the content is than the screen, and so the offset at its very end.
    static constexpr float Travel = 8000;

    ScrollViewTest()
    {
        content.DockTop(ReferenceSize.y + Travel).Add<Button>().OnClick.Subscribe(nullptr, [this] { ++clicks; });
        list.SetContent(content);
        Step();
    }

    float Scrolled() const { return content.Position().y; }

    // Declared ahead of the content, which is created inside the list's node.
    ScrollView& list = Root().AddChild<ScrollView>("List", ScrollView::Settings{});
    Node& content = list.GetNode().AddChild("Content");
    int clicks = 0;
};

TEST_F(ScrollViewTest, FollowsTheFingerAtAnyScaleAndStaysWhereItRested)
{
    // At half size, one unit of finger movement is two units of the list.
    Resize(ReferenceSize / 2);
    Drag({250, 200}, {300, 700});
    Wait(1);
    // The part of the drag that goes by before it counts as one is lost, and it is measured on the
    // screen, so it is taken off before doubling.
    EXPECT_NEAR(Scrolled(), 2 * (500 - Input::Current().DragThreshold()), 1);
    EXPECT_EQ(content.Position().x, 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, AFlingCoastsAndAPressCatchesItWithoutAClick)
{
    Fling({500, 400}, {500, 1000}, 0.1);
    // 600 units in a tenth of a second.
    EXPECT_NEAR(list.Velocity().y, 6000, 300);
    Wait(0.2);
    // The list is still coasting, so this tap stops it and is used up by that. The same tap on the
    // resting list further down is a click.
    Tap(Vec2{500, 500});
    const float caught = Scrolled();
    EXPECT_GT(caught, 1300);
    Wait(1);
    EXPECT_EQ(Scrolled(), caught);
    EXPECT_EQ(clicks, 0);

    Tap(Vec2{500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, StretchesPastItsEndsAndThenComesToACompleteRest)
{
    Press({500, 2000});
    Move({500, 1000});
    // The finger pulls 1000 past the top, but the content follows much less than that.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-200), testing::Gt(-550)));
    Release();
    Wait(2);
    EXPECT_EQ(Scrolled(), 0);

    // Leaves 5% of the way, 400 units, so the fling runs over the end.
    list.SetNormalizedPosition({0, 0.05f});
    Fling({500, 400}, {500, 700}, 0.05);
    EXPECT_TRUE(WaitUntil([&] { return Scrolled() > Travel + 50; }, 1));
    Wait(2);
    EXPECT_EQ(Scrolled(), Travel);

    // A settling that crept on by tiny amounts would still change frames here.
    const int drawn = GetEngine().ChangedFrames();
    Wait(1);
    EXPECT_EQ(GetEngine().ChangedFrames(), drawn);
}

TEST_F(ScrollViewTest, TheWheelGlidesAndStoresNothingUpAtTheEnds)
{
    Wheel({500, 500}, -2);
    const float firstFrame = Scrolled();
    Wait(1);
    const float twoSteps = Scrolled();
    EXPECT_GT(firstFrame, 0);
    // The first frame does less than half of the way, so the wheel does not jump.
    EXPECT_LT(firstFrame, twoSteps / 2);

    // Far more than the way back to the top. If the surplus were stored, the next two steps would
    // be spent on working it off.
    Wheel({500, 500}, 50);
    Wait(1);
    Wheel({500, 500}, -2);
    Wait(1);
    EXPECT_NEAR(Scrolled(), twoSteps, 1);
}

TEST_F(ScrollViewTest, BesideTheViewportATapDoesNothingButTheWheelAndDragsMoveWhatIsLevelWithIt)
{
    Stage::Current().SetWidestShape(3.0f / 4);
    Resize({4000, ReferenceSize.y});
    const Rect viewport = Stage::Current().Viewport();
    // One point in the middle of the free strip on the left and one 100 past the viewport's right
    // edge, both level with the list.
    const Vec2 left{viewport.x / 2, 1200};
    const Vec2 right{viewport.Max().x + 100, 1200};
    Tap(left);
    Tap(right);
    EXPECT_EQ(clicks, 0);

    Wheel(right, -2);
    Wait(1);
    const float wheeled = Scrolled();
    EXPECT_GT(wheeled, 0);
    Drag(left, left + Vec2{0, 500});
    Wait(1);
    EXPECT_NEAR(Scrolled(), wheeled + 500 - Input::Current().DragThreshold(), 1);
    EXPECT_EQ(clicks, 0);

    Tap(viewport.Center());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, ACarouselTakesSidewaysDragsAndLeavesTheRestToTheList)
{
    Node& row = content.AddChild("Row").DockTop(2000);
    Node& cards = row.AddChild("Cards").DockLeft(4000);
    row.Add<ScrollView>(ScrollView::Settings{.horizontal = true, .vertical = false}).SetContent(cards);

    // Mostly sideways, so the inner view takes the drag and the list stays at 0.
    Drag({900, 1500}, {300, 1600});
    const float sideways = cards.Position().x;
    EXPECT_LT(sideways, -500);
    EXPECT_EQ(Scrolled(), 0);

    // Mostly upwards, so the list moves although the drag begins on the carousel.
    Drag({500, 1500}, {600, 1800});
    const float dragged = Scrolled();
    EXPECT_GT(dragged, 250);
    // The carousel does not scroll upwards or downwards and leaves the wheel to the list.
    Wheel({500, 1500}, -1);
    Wait(1);
    EXPECT_GT(Scrolled(), dragged);
    EXPECT_EQ(cards.Position().x, sideways);
}

TEST_F(ScrollViewTest, ContentThatShrinksReturnsToTheTop)
{
    Vec2 reported;
    list.OnValueChanged.Subscribe(nullptr, [&](Vec2 position) { reported = position; });
    list.SetNormalizedPosition({0, 0.25f});
    Step();
    // A quarter from the end is three quarters from the top, 6000 units.
    EXPECT_FLOAT_EQ(Scrolled(), Travel * 0.75f);
    EXPECT_FLOAT_EQ(reported.y, 0.25f);

    // Now shorter than the screen, so there is nothing to scroll and the top is the one place to
    // rest.
    content.SetHeight(500);
    Wait(2);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(reported.y, 1);
}

TEST_F(ScrollViewTest, AMagnifiedPictureKeepsCoveringItsViewportWhateverItsPivot)
{
    // Seen on the screen the viewport is 500 wide and the picture 1500. The pivot lies off centre,
    // so limits that assumed a centred one would leave a gap.
    Node& viewport = Root().AddChild("Viewport").Place(Anchor::BottomLeft, {1000, 1000}).SetScale(0.5f);
    Node& picture = viewport.AddChild("Picture").SetPivotInPlace({0.2f, 0.9f}).SetScale(3);
    viewport.Add<ScrollView>(ScrollView::Settings{true, true, ScrollView::Movement::Clamped}).SetContent(picture);

    Fling({10, 10}, {1100, 2400});
    Wait(1);
    EXPECT_NEAR(picture.WorldRect().x, 0, 0.1);
    EXPECT_NEAR(picture.WorldRect().y, 0, 0.1);

    picture.SetScale(1);
    // Back at scale 1 the picture is just as large as its viewport, so one position covers it.
    Step();
    EXPECT_NEAR(picture.WorldRect().Max().x, 500, 0.1);
    EXPECT_NEAR(picture.WorldRect().Max().y, 500, 0.1);
}

} // namespace
} // namespace pelmora::test

namespace pelmora::test
{
namespace
{

using ScrollViewFade = EngineTest;

TEST_F(ScrollViewFade, TheMaskFadesOnlyWhereThereIsMoreContent)
{
    Node& view = Root().AddChild<Mask>("Strip").GetNode().DockTop(100);
    Node& content = view.AddChild("Content").Place(Anchor::Left, {3000, 100}).SetPivotInPlace(Anchor::Left);
    ScrollView& strip =
        view.Add<ScrollView>(ScrollView::Settings{.horizontal = true, .vertical = false, .edgeFade = 50})
            .SetContent(content);
    const Mask& mask = *view.Get<Mask>();
    Step(2);
    EXPECT_EQ(mask.Fade(), (Insets{.right = 50}));

    strip.SetNormalizedPosition({1, 0});
    Step(2);
    EXPECT_EQ(mask.Fade(), (Insets{.left = 50}));

    // Just 20 units wider than the strip and in the middle, so 10 are hidden on each side and the
    // fade shrinks from 50 to that.
    content.SetWidth(ReferenceSize.x + 20);
    strip.SetNormalizedPosition({0.5f, 0});
    Step(2);
    EXPECT_EQ(mask.Fade(), (Insets{.left = 10, .right = 10}));
}

} // namespace
} // namespace pelmora::test
