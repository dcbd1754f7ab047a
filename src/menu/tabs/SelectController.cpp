/*
 * Draws an underline and moves it beneath the chosen one of its sibling tabs. Set starts a routine
 * that measures the tab, then jumps or slides, with the slide kept in _sequence so that the next
 * move can stop it.
 */
#include "menu/tabs/SelectController.h"

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "ui/kit/Pieces.h"

namespace pelmora
{

namespace
{

constexpr float Thickness = 10;
/// As a tab's, so that the line is as long as the title.
constexpr float Padding = 24;
constexpr float SlideSeconds = 0.3f;

} // namespace

void SelectController::OnCreated()
{
    Node& line = kit::Floating(GetNode()).Place(Anchor::BottomLeft, {2 * Padding, Thickness}, {0, 4});
    kit::Shape(line, "Line", Sprite::Pill(), kit::Tone::Accent).GetNode().Fill(Insets::Symmetric(Padding, 0));
}

void SelectController::Set(int index, bool fast)
{
    if (index >= 0 && index < std::ssize(_targets))
        _routines.StartRoutine(MoveTo(_targets[index], fast));
}

Routine SelectController::MoveTo(Ref<Node> target, bool fast)
{
    co_await NextFrame();
    co_await EndOfFrame();
    if (!target)
        co_return;

    Node& line = GetNode();
    const Vec2 size{target->Width(), Thickness};
    // Taken from the left edge of the parent's rect: a tab at 100 whose rect starts at -50, in a
    // row whose rect starts at -200, gives 250.
    const float x = target->LocalPosition().x + target->LocalRect().x - line.Parent()->LocalRect().x;
    // Stopped even before a jump, or a running slide would go on moving the line.
    _sequence.Kill();
    if (fast)
        line.SetSize(size).SetX(x);
    else
        _sequence = Sequence(this)
                        .Append(Animate::SizeDelta(line, size, SlideSeconds))
                        .Join(Animate::MoveX(line, x, SlideSeconds));
}

} // namespace pelmora
