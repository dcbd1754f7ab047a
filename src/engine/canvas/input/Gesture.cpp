/*
 * Carries one pointer through press, drag and release. The press goes to one area, while all
 * draggable areas around it are remembered; crossing the threshold once chooses which of them
 * takes the drag. Handlers may destroy areas or cancel the gesture, so references and `_cancelled`
 * are checked again after calls to them.
 */
#include "engine/canvas/input/Gesture.h"

#include "engine/canvas/input/Input.h"

namespace pelmora
{

Gesture::Gesture(int id, Vec2 position) : _pointer{id, position, position, {}} {}

void Gesture::Begin()
{
    Begin(_pointer.position, true);
}

void Gesture::BeginBeside(Vec2 point)
{
    Begin(point, false);
}

void Gesture::Begin(Vec2 point, bool pressable)
{
    const HitArea* hit = Input::HitTest(point);
    if (!hit)
        return;

    const Ref<HitArea> target = pressable ? HitArea::FindHandler(&hit->GetNode(), &HitArea::HandlesPress) : nullptr;
    _draggables = HitArea::FindHandlers(&hit->GetNode(), &HitArea::HandlesDrag);
    bool caught = false;
    // Every draggable hears of the hold, even after one has caught the press.
    for (const Ref<HitArea>& draggable : _draggables)
        caught |= draggable && draggable->OnHold(_pointer);
    if (caught || _cancelled || !target)
        return;

    // Set before the call, so that a cancel from inside the handler also sends the matching
    // `OnPointerUp`.
    _pressed = target;
    target->OnPointerDown(_pointer);
}

void Gesture::Move(Vec2 position, float dragThreshold)
{
    _pointer.position = position;
    if (!_strayed && (position - _pointer.pressPosition).Length() > dragThreshold)
        BeginDrag(dragThreshold);
}

void Gesture::BeginDrag(float threshold)
{
    // Set for good, even if nobody takes the drag: the gesture can no longer click or choose
    // another taker.
    _strayed = true;
    const Vec2 direction = _pointer.position - _pointer.pressPosition;
    const Ref<HitArea> taker = HitArea::ChooseFor(direction, _draggables);
    // An area that handles both keeps its press while it is dragged.
    if (taker != _pressed)
        ReleasePress();
    if (!taker || _cancelled)
        return;

    // The drag counts from where the threshold was crossed, so that nothing jumps when it starts.
    _reportedPosition = _pointer.pressPosition + direction * (threshold / direction.Length());
    _dragged = taker;
    // Pressed at (0, 0) and now at (0, 30) with a threshold of 10, the drag begins at (0, 10), and
    // the next `FlushDrag` reports the other 20.
    taker->OnBeginDrag({_pointer.id, _reportedPosition, _pointer.pressPosition, direction});
}

void Gesture::FlushDrag()
{
    if (!_dragged || !_dragged->IsActiveAndEnabled() || _pointer.position == _reportedPosition)
        return;
    _pointer.delta = _pointer.position - std::exchange(_reportedPosition, _pointer.position);
    _dragged->OnDrag(_pointer);
}

void Gesture::End()
{
    FlushDrag();
    // Taken before `Cancel` clears it; a pointer that strayed has no click.
    const Ref<HitArea> pressed = _strayed ? nullptr : _pressed;
    // A button that shrinks when pressed may have slipped from under the pointer, and is clicked all the same;
    // one that has been covered in the meantime is not.
    const bool clicked =
        pressed && pressed->IsActiveAndEnabled() &&
        (!pressed->Contains(_pointer.position) || pressed == Input::Current().PressTarget(_pointer.position));
    // Sends `OnPointerUp` ahead of the click. That handler may destroy the area, hence the second
    // look at `pressed`.
    Cancel();
    if (clicked && pressed)
        pressed->OnPointerClick(_pointer);
}

void Gesture::Cancel()
{
    _cancelled = true;
    _pointer.delta = {};
    ReleasePress();
    // Emptied before the call, so that a cancel from inside the handler does not end the drag
    // twice.
    if (const Ref<HitArea> dragged = std::exchange(_dragged, nullptr))
        dragged->OnEndDrag(_pointer);
}

void Gesture::ReleasePress()
{
    if (const Ref<HitArea> pressed = std::exchange(_pressed, nullptr))
        pressed->OnPointerUp(_pointer);
}

} // namespace pelmora
