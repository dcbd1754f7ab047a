/*
 * Sends pointer presses, moves and releases through the shared Input and checks which buttons,
 * toggles and sliders answer. Buttons write their names to a list of clicks, and most of them lie
 * under one fixed point, so a tap there shows who is on top. The press helpers of the fixture let
 * frames pass, while calls made on Input itself do not, which one test uses to put two taps in a
 * single frame.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Mask.h"
#include "engine/canvas/input/Slider.h"
#include "engine/canvas/input/Toggle.h"
#include "support/EngineTest.h"

namespace pelmora::test
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public EngineTest
{
protected:
    /// Covers 100 to 500 on both axes.
    Button& AddButton(Node& parent, const std::string& name)
    {
        Button& button = parent.AddChild<Button>(name);
        button.GetNode().Place(Anchor::BottomLeft, {400, 400}, {100, 100});
        // The name is captured by value, because the parameter does not outlive this call.
        button.OnClick.Subscribe(nullptr, [this, name] { clicks.push_back(name); });
        return button;
    }

    // Forgets earlier clicks, taps the middle and gives the name that was clicked first, or an
    // empty text if none was.
    std::string Clicked()
    {
        clicks.clear();
        Tap(Middle);
        return clicks.empty() ? "" : clicks.front();
    }

    static constexpr Vec2 Middle{300, 300};
    std::vector<std::string> clicks;
    Input& input = Input::Current();
};

TEST_F(InputTest, AShakyClickCountsButADragDoesNotEvenWhenItComesBack)
{
    Button& button = AddButton(Root(), "A");
    Press(Middle);
    // About 8 units from where it began, which still counts as a click.
    Move(Middle + Vec2{6, -5});
    EXPECT_TRUE(button.IsPressed());
    Release();
    EXPECT_THAT(clicks, ElementsAre("A"));

    Press(Middle);
    Move(Middle + Vec2{40, 0});
    EXPECT_FALSE(button.IsPressed());
    // Coming back over the button does not revive a press that was given up as a drag.
    Move(Middle);
    Release();
    EXPECT_THAT(clicks, ElementsAre("A"));
}

TEST_F(InputTest, AButtonThatShrinksAwayIsClickedButOneThatGetsCoveredIsNot)
{
    Button& button = AddButton(Root(), "A");
    // This is 5 units inside the right edge, so the button shrinks away from under the pointer.
    Press({495, 300});
    button.GetNode().SetScale(0.9f);
    Release();
    EXPECT_THAT(clicks, ElementsAre("A"));

    Press(Middle);
    // The new area lies over the button at the release, so the press and the release meet
    // different targets.
    Root().AddChild<HitArea>("Veil");
    Release();
    EXPECT_THAT(clicks, ElementsAre("A"));
}

TEST_F(InputTest, TheTopMostAreaThatTakesPointersGetsTheTap)
{
    AddButton(Root(), "Under");
    Node& layer = Root().AddChild("Layer");
    Button& over = AddButton(layer, "Over");
    // The icon has no click of its own, so a tap on it goes to the button above it in the tree.
    // The zero alpha below does not stop taps either.
    over.GetNode().AddChild<HitArea>("Icon");
    CanvasGroup& group = layer.Add<CanvasGroup>().SetAlpha(0);
    EXPECT_EQ(Clicked(), "Over");

    // A group that is not interactable still blocks: the tap reaches neither button. One that does
    // not block lets it through to the lower button.
    group.SetInteractable(false);
    EXPECT_EQ(Clicked(), "");
    group.SetInteractable(true).SetBlocksInput(false);
    EXPECT_EQ(Clicked(), "Under");
    group.SetBlocksInput(true);

    over.GetNode().SetScale(0);
    EXPECT_EQ(Clicked(), "Under");
    over.GetNode().SetScale(1);

    // The sorting order outweighs the place in the tree, where the layer comes after the lower
    // button.
    Canvas& canvas = layer.Add<Canvas>().SetSortingOrder(-1);
    EXPECT_EQ(Clicked(), "Under");
    canvas.SetSortingOrder(1);
    EXPECT_EQ(Clicked(), "Over");

    // The layer and its mask now end at x = 200, so the part of the button under the tap at 300 is
    // cut off.
    layer.DockLeft(200).Add<Mask>();
    EXPECT_EQ(Clicked(), "Under");
}

TEST_F(InputTest, SwitchingOffDropsThePressButKeepsTheRawState)
{
    Button& button = AddButton(Root(), "A");
    Press(Middle);
    input.SetEnabled(false);
    EXPECT_FALSE(button.IsPressed());
    // Switching on again does not bring the press back, so the release below clicks nothing.
    input.SetEnabled(true);
    Release();

    input.SetEnabled(false);
    Press(Middle);
    EXPECT_TRUE(input.WasPressedThisFrame());
    Move({303, 304});
    // The press belongs to the frame before, though the touch goes on.
    EXPECT_FALSE(input.WasPressedThisFrame());
    EXPECT_EQ(input.Touches().at(0).delta, (Vec2{3, 4}));
    input.SetEnabled(true);
    Release();
    EXPECT_TRUE(input.WasReleasedThisFrame());
    EXPECT_EQ(input.PointerPosition(), (Vec2{303, 304}));
    Step();
    EXPECT_THAT(input.Touches(), IsEmpty());
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouch)
{
    AddButton(Root(), "A");
    for (const bool multiTouch : {false, true})
    {
        input.SetMultiTouch(multiTouch);
        Press({900, 900}, 7);
        // The first finger holds a spot outside the button. Without multi-touch the second is not
        // taken up, and in both rounds the pointer position stays that of the first.
        Press(Middle, 3);
        EXPECT_EQ(input.Touches().size(), multiTouch ? 2u : 1u);
        EXPECT_EQ(input.PointerPosition(), (Vec2{900, 900}));
        Release(3);
        Release(7);
        EXPECT_EQ(clicks.size(), multiTouch ? 1u : 0u);
    }
}

TEST_F(InputTest, TwoTapsInOneSlowFrameStayTwoAndALockBetweenThemHolds)
{
    Button& button = AddButton(Root(), "A");
    const auto doubleTap = [&] {
        for (int tap = 0; tap < 2; ++tap)
        {
            // Straight to the input with no frame between, so both taps wait for the same one.
            input.Press(0, Middle);
            input.Release(0);
        }
        Step(2);
    };
    doubleTap();
    EXPECT_EQ(clicks.size(), 2u);

    button.OnClick.Subscribe(nullptr, [&] { input.SetEnabled(false); });
    // The first tap locks the input while the second is already waiting, so one click is added to
    // the two.
    doubleTap();
    EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(InputTest, ATargetMayGoAwayInMidPress)
{
    Button& destroyed = AddButton(Root(), "Destroyed");
    // The button destroys itself from within its own press event, before the release arrives.
    destroyed.OnPressedChanged.Subscribe(&destroyed, [&] { destroyed.GetNode().Destroy(); });
    Tap(Middle);

    Button& hidden = AddButton(Root(), "Hidden");
    Press(Middle);
    hidden.GetNode().SetActive(false);
    Release();
    EXPECT_FALSE(hidden.IsPressed());
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(InputTest, TogglesAndSlidersReportWhatTheUserDoes)
{
    std::vector<bool> flips;
    Toggle& toggle = Root().AddChild<Toggle>("Toggle");
    toggle.OnValueChanged.Subscribe(nullptr, [&](bool on) { flips.push_back(on); });
    // Not reported, so the list holds just the false from the first tap.
    toggle.SetOnSilently(true);
    Tap("Toggle");
    toggle.SetInteractable(false);
    Tap("Toggle");
    EXPECT_THAT(flips, ElementsAre(false));

    Node& track = Root().AddChild("Slider").Place(Anchor::BottomLeft, {800, 100}, {100, 250});
    Node& fill = track.AddChild("Fill");
    Slider& slider = track.Add<Slider>().SetFill(fill);
    Tap(Middle);
    // The track runs from 100 to 900, and a tap at 300 is a quarter of its 800.
    EXPECT_FLOAT_EQ(fill.Width(), 200);
    // Ends beyond the track on both axes: the value stops at 1.
    Drag(Middle, {1100, 900});
    EXPECT_EQ(slider.Value(), 1);
}

} // namespace
} // namespace pelmora::test
